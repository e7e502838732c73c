// The Aurora Express, chapter 1: The Twelfth Stop
*propSet name=charm value=0
*music name=mFog
*ambient name=aTrain
*background name=bAurora in=0 pan=60
*effect effect=eRareSnow
@author The night train north makes eleven stops. You know, because you have counted them every winter of your life.
*heroName default="Signe"
@author Somewhere after the ninth, the sky catches green fire, and you reach into your coat for your ticket.
*item id=iTicket title="This is not yours" name="A ticket to stop XII" button="Look closer"
@think =8 Gold. Heavy as a spoon. I definitely bought the cheap one.
@anton =0 Where did you get that?
@author The man by the window has not spoken since the city. Now that you think of it, he was in that seat last winter too.
*choice He's looking at it the way a dog looks at a door.
*option "Who wants to know?"
    @anton =| Anton. Forgive me, I'm out of practice. I have been on this train for seven years.
*option "Sit down. You've gone the colour of the snow."
    @anton =1 That is the first kind thing anyone has said to me in seven years. I'm Anton.
    *relationUp actor=anton value=2
    *propUp name=charm value=1
*end
@hero =0 Seven <i>years</i>?
@anton =( I left something on board, and went back for it. The doors have not opened for me since.
@anton =| Everything lost on this line goes to the twelfth stop. But the train only calls there if someone holds a ticket.
@hero =| What did you lose?
@anton =( That's the trouble. I can't remember. I only know the shape of the hole.
*sound name=sHorn
@author The eleventh station slides up to the window: your station. You can see the kitchen light from here.
*choice The doors will be open for one minute.
*option Stay in my seat.
    @anton =4 You don't even know me.
    @hero =) It's a long way to the next stop. Start talking.
    *relationUp actor=anton value=2
*option Get off, and leave him the ticket.
    @author You get as far as the step. The ticket is back in your pocket, warm as toast.
    @hero =/ Oh, <i>fine</i>.
*end
*saveCutscene name=bAurora
@author The rails end at the buffers, as they always have. The train goes on.
*effect effect=off
