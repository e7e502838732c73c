// The Lighthouse, chapter 1: The Last Ferry
*propSet name=courage value=0
*propSet name=insight value=0
*relationSet actor=elias value=0
*music name=mKeeper
*ambient name=aSurf
*background name=bFerry in=0 pan=20
@author The last ferry to Saltmere leaves at sunset, whether or not anyone is on it.
@author Tonight it carries nine crates of lemons, a second-hand piano, and you.

*label look
*choice Who looks back from the cabin window?
*heroOption FaceEUR
*heroOption FaceASN
*heroOption FaceLAT
*heroOption FaceAFR
*end
*choice What has the wind left of your hair?
*hairOption Waves
*hairOption Bob
*hairOption Braid
*hairOption Curls
*hairOption Rose | price=12 product=lh_rose
*end
*confirmLook change=look
*heroName default="Wren"
*inventory item=Starlight product=lh_starlight price=25

@think =| Ten years. And all it took to bring me back was a postcard with six words on it.
@author <i>Come before Friday. Bring warm socks.</i>
@think =) Gran never did waste ink.
*sound name=sHorn
*camera pan=85 duration=2500
@author Far ahead a spark swings out over the water, and away again. Gannet Rock. Her light.
@elias =| If you lean out any further I'll have to fill in a form.
@hero =0 Elias? Elias Holt? You used to put crabs in my boots!
@elias =) One crab. And he was looking for a home. Hello, #hero.
*choice He has grown into his ears, and rather well. What do I say? | choiceId=greeting
*option "I missed you. Not the crab."
    @elias =1 He'll be sorry to hear it. I'm not.
    *relationUp actor=elias value=2
*option "They let <i>you</i> steer?"
    @elias =3 Only when there's nothing to hit.
    *relationUp actor=elias value=1
*option "You're smiling with half your face. What's wrong?"
    @elias =( You always did notice things.
    *propUp name=insight value=1
*end
@elias =( I thought someone would have rung you. You'd better hear it from the harbourmaster.

*ambient name=aHarbour
*music name=mFog
*background name=bHarbourDusk in=100 pan=55
@author Saltmere climbs its hill just as you left it. Every summer of your childhood, a small figure in a green cardigan stood under that lamp.
@author There is nobody under the lamp.
@osgood =( You'll be Maren's girl. I'll say it plain, for she would. She took her boat out on Monday night, and she's not come in.
@hero =< It's <i>Wednesday</i>.
@osgood =| We've had every hull in the harbour looking. But there's forty skerries out there, and fog on them thick as porridge.
*choice Two nights. She is seventy-four.
*option "Then give me a boat. I'll look myself."
    @osgood =0 In the dark? Lord, there's two of them.
    @osgood =) At first light, and not before. But she'd like that you asked.
    *propUp name=courage value=1
*option "What did she take with her?"
    @osgood =8 Take? A lantern. A flask. And a bunch of sea pinks, now you mention it.
    @think =| Nobody takes flowers to check lobster pots.
    *propUp name=insight value=1
*end
*system title="Courage and Insight" text="Your choices shape who you are. On Friday night, it will matter." align=center
@elias =| It's a mile up the cliff path and it's coming on to drizzle. Tell me you packed a coat.
*choice What shall I wear for the climb?
*clothesOption Sweater | title="Gran's knitting" description="Still smells faintly of woodsmoke."
    @elias =| That'll weigh more than you do by the top.
*clothesOption Breton | title="Summer visitor" description="Optimism, in stripes."
    @elias =) Very brave. Very mainland.
*clothesOption Raincoat | title="Storm yellow" description="Impossible to lose in a fog." price=10 product=lh_raincoat
    @elias =1 There. Now you look as if you never left.
    *relationUp actor=elias value=1
*end

*ambient name=aWind
*switchAnim name=bCliffNight anim=sweep
*background name=bCliffNight pan=70
@author The path has not grown any shorter. Overhead the great beam wheels round, patient as breathing.
@elias =| It runs on the mains these days. She still climbs up every night to tell it it's doing well.
*saveCutscene name=bCliffNight

*ambient name=aHearth
*music name=mHearth
*background name=bCottage pan=30 shown=letter hidden=fire
@author The cottage is unlocked. It has never been anything else. One cup, one plate, and a cold hearth.
*silhouette actor=bosun isOn=true
@bosun =| ...
@hero =< Elias. Something in here is breathing.
*sound name=sMatch
*background name=bCottage pan=60 shown="fire+letter"
*silhouette actor=bosun isOn=false
@author A match flares, the kindling catches, and the something turns out to be ginger.
*sound name=sMeow
@bosun =/ Mrrow.
@elias =) That's Bosun. He's had three suppers a day from the whole village, so don't believe a word.
@author On the table lies an envelope with your name on it. Something heavy slides about inside.
*item id=iKey title="You found" name="The brass key" button="Take it"
@author <i>Dear #hero. I have an errand to run and should be back before you read this. If I am not, keep the light. Whatever they tell you, keep the light.</i>
@hero =( What errand, Gran?

*music name=off
*ambient name=aWind
*background name=bCliffNight pan=70
@author You step outside for air. That is how you come to be looking straight at it when it happens.
*playAnim anim=fail
*sound name=sThunder
@author The beam stutters. It catches. And for the first time in a hundred and twelve years, Gannet Rock goes dark.
*music name=mGale
@elias =< That's the cable. #hero, the search boats are still out. They're steering home by that light!
@think =| The key. The old oil lamp is still up there, inside the lens.

*background name=bStairs pan=50
@author A hundred and thirty-one steps. At the ninetieth, a stair has rusted clean away.
*choice There's a black gap where my foot should go.
*option Jump it.
    *bShake duration=400 forceX=1500 forceY=1500 vibrato=14 fadeOut=true
    @author The whole staircase rings like a bell, and holds.
    *propUp name=courage value=1
*option Feel along the wall. Gran climbs this every night.
    @author Your fingers find a rope, worn smooth, exactly where a short woman would want one.
    *propUp name=insight value=1
*option Reach for Elias's hand.
    @elias =1 I've got you. I've got you.
    @author He is slow to let go on the other side.
    *relationUp actor=elias value=1
*end

*background name=bLampRoom pan=50 hidden="flame+signal"
@author The lens stands in the moonlight like a great glass beehive. The key opens a little door in its side.
@think =| The wick is trimmed. The oil is full. All these years she's kept it ready, just in case.
*sound name=sMatch
*music name=mKeeper
*background name=bLampRoom pan=50 shown=flame hidden=signal
@author One small flame. A thousand prisms take it up and throw it twenty miles out to sea.
*saveCutscene name=bLampRoom shown=flame
@elias =) There's the <i>Kittiwake</i> turning. And Osgood's lad behind her. You did it!
@hero =4 We did it.
*background name=bLampRoom pan=85 shown="flame+signal"
*sound name=sChime
@author Then, far out in the fog, where no boat should be, something winks.
@author Three short. One long.
@elias =8 That's no signal I know.
@hero =0 It isn't a signal. It's what she used to flash at my bedroom window, when I was small and couldn't sleep.
@hero =4 It means <i>goodnight, I'm still here</i>.
@author The fog closes before either of you can take a bearing. But you have seen it. She is alive.
