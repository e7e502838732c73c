// The Lighthouse, chapter 3: Three Short, One Long
*music name=mGale
*ambient name=aGale
*background name=bCottage pan=30 shown=fire hidden=letter
*inventory item=Starlight product=lh_starlight price=25
*inventory item=Rose product=lh_rose price=12
*clothes actor=elias name=Oilskin
@author Friday. By nine the rain is coming sideways, and the sea sounds like furniture being thrown downstairs.
@bosun =< Mrrrow.
@elias =| High water's at midnight. Here's how it goes: the beam lies along the channel, and I stay inside the beam. If it wavers, I'm on the Teeth.
@nadia =( At midnight I am required to put that lamp out.
*if checkRelation("nadia", ">=", 2) == true
    @nadia =2 Unfortunately my watch has stopped. I expect it's the damp. Show me how the shutter works.
    *set $nadiaHelps = true
*else
    @hero => Then you can climb a hundred and thirty-one steps and try.
    @nadia =| I said required. I didn't say I was quick on stairs. Go.
    *set $nadiaHelps = false
*end
@elias =| I need one hand in the boat and one on the lamp. Osgood will take whichever you don't.
*choice Where does she need me most? | choiceId=post
*option In the boat. I'm going out to her.
    *goto boat
*option At the lamp. She told me to keep the light.
    *goto lamp
*end

*label boat
*background name=bStorm pan=40
*effect effect=eRain
*sound name=sThunder
@author Beyond the harbour wall there is no sky and no sea, only a roaring dark with one gold road laid across it.
*saveCutscene name=bStorm
*if choosed("gift", "0") == true
    @hero =| Two points north! The current's pushing us out of the beam!
    @author Osgood's compass does not lie. A black fang slides by, close enough to touch.
*else
    @hero =| Rock! Dead ahead, I can see it through the glass!
    @author Elias throws the wheel over. A black fang slides by, close enough to touch.
*end
*sound name=sBell
@author Then you hear it. Someone is ringing Saint Bride's bell, and ringing it crossly.
@elias =< I can't lay her alongside! Someone has to take a line across!
*bShake duration=900 forceX=2500 forceY=2500 vibrato=16 fadeOut=true
*if checkProp("courage", ">=", 3) == true
    *propIf left=courage right=3 branch=true
    @think =| I've been jumping gaps all week.
    @author You wait for the top of the wave and step off it, as if it were a stair. Stone slams into your boots. The line holds.
*else
    *propIf left=courage right=3 branch=false
    *sound name=sSplash
    @author You jump a heartbeat late, and the sea closes over your head.
    @author A boathook takes you by the collar and lands you on the steps like a cod.
*end
@maren => You are soaked to the skin. Did you bring the socks?
@hero =4 Gran!
@maren =4 There, now. There, my bird. I saw you light it. I knew your hand at once.
*goto home

*label lamp
*background name=bLampRoom pan=50 shown=flame hidden=signal
*sound name=sThunder
@author The tower hums like a struck glass. You stop the great lens turning and lean it, by hand, towards Saint Bride's.
*callphone left=hero right=elias background=bStorm incoming=true
@elias =| We're in the channel. It's like driving down a sunbeam. Don't sneeze.
@hero =| I've got you. Just go.
*callphoneEnd
*bShake duration=900 forceX=2500 forceY=2500 vibrato=16 fadeOut=true
*background name=bLampRoom pan=50 hidden="flame+signal"
@author A pane bursts. The wind comes in like a bull, and the flame is gone.
@think =< Forty minutes, Gran had. I don't have forty seconds.
*if checkProp("insight", ">=", 3) == true
    *propIf left=insight right=3 branch=true
    @think =| She kept everything ready. She'd have thought of this too. Where would a short woman put it?
    @author Under the bottom ledge, your hand closes on a storm shutter, cut to fit, with a dry box of matches tied to it.
*else
    *propIf left=insight right=3 branch=false
    @author There is nothing to stop the hole with but yourself. You set your back against it and strike match after match with bleeding fingers.
*end
*if $nadiaHelps == true
    @nadia => Use the clipboard! Hold it over the wick! It may as well be good for something!
*end
*sound name=sMatch
*background name=bLampRoom pan=50 shown=flame hidden=signal
@author The wick takes. You hold the beam on that one spot until your arms belong to someone else.
*background name=bLampRoom pan=85 shown="flame+signal"
*sound name=sChime
@author And out of the dark, from a boat, moving, coming home: three short. One long.

*label home
*effect effect=off
*music name=mKeeper
*ambient name=aSurf
*clothes actor=elias name=off
*background name=bCliffDawn in=0 pan=60
@author The storm blows itself out at five, like a child after a tantrum, and leaves the whole world rinsed.
*saveCutscene name=bCliffDawn
@maren =| Four days on rainwater and the lifeboat society's biscuits. I shall be writing to them about the biscuits.
@hero =( Why didn't you ever tell me about Grandad?
@maren =( Because you'd have said it wasn't my fault. And I had got so used to carrying it.
@maren =| I went out to tell him they were closing the light. That I couldn't keep it for him any longer.
*choice She suddenly looks very small.
*option "Two hundred and nine boats, Gran. You've paid."
    @maren =4 Two hundred and ten, with last night. Well. Perhaps that will do.
*option Say nothing. Just hold her.
    @author She smells of salt and brass polish. After a while, you feel her put something down.
    @maren =4 Mind my ribs, child.
*end
*if checkRelation("nadia", ">=", 2) == true
    *relationIf left=nadia right=2 branch=true
    @nadia =) I've filed my report. It seems a light that assists in a rescue cannot be closed for ten years. Paragraph nineteen.
    @maren =8 I never heard of paragraph nineteen.
    @nadia =2 It's very new.
*else
    *relationIf left=nadia right=2 branch=false
    @nadia =| The Authority won't pay for it any longer. I can't change that. But it will sell a disused tower to a village, for one pound.
    @osgood =) I've had a whip-round. We've raised four.
*end
@maren =| It'll want a keeper with younger knees.
*choice The brass key is warm in my pocket. | choiceId=ending
*option "It's got one."
    @maren =) Then you'll need this. Don't let the cat sleep in it.
    *inventory item=KeepersCap
    *heroClothes name=KeepersCap
    *globalSet id=keptTheLight value=1
*option "I'll come every summer. And every October."
    @maren =) That's a promise a person can keep. I like those best.
*end

*ambient name=aHarbour
*background name=bHarbourDusk in=10 pan=55
*clothes actor=elias name=Sunday
@author That evening, there is somebody under the lamp on the quay. He has ironed something.
*if checkRelation("elias", ">=", 4) == true
    *relationIf left=elias right=4 branch=true
    @elias =1 I had a speech. It had tides in it. It was quite good.
    @hero =) Give me the short version.
    @author He takes your hand and presses it. Three short. One long.
    *relationChange actor=elias type=LOVER
    @author You kiss him while the lemons are being unloaded, and the whole harbour pretends to look at the sea.
*else
    *relationIf left=elias right=4 branch=false
    @elias =) Chips on the harbour wall, like the old days? I promise there's nothing in your boots.
    @hero =3 I'm checking anyway.
*end
*switchAnim name=bCliffNight anim=sweep
*background name=bCliffNight pan=70
@author Up on the Rock the light comes on, and goes round, and comes back. As it does. As it will.
*sound name=sMeow
@bosun =) Mrrp.
*system title="The End" text="Thank you for keeping the light." align=center
