// The Lighthouse, chapter 2: What the Tide Keeps
*relationSet actor=nadia value=0
*music name=mHearth
*ambient name=aSurf
*background name=bCottageDay pan=30
*inventory item=Starlight product=lh_starlight price=25
*inventory item=Rose product=lh_rose price=12
@author Thursday arrives bright and innocent. Only out on the skerries does the fog still lie, like a cat on a newspaper.
@bosun =/ Mrp.
@hero =| I've been up all night with a lamp. You can wait one minute for your sardine.
*sound name=sKnock
@author The woman on the step has a clipboard, and city shoes that have had a terrible morning.
@nadia =| Nadia Okafor, Coastal Authority. I'm looking for the keeper.
@hero =( So is everyone.
@nadia =( I heard. I'm sorry, truly. It makes this worse, but it doesn't change the date.
@nadia =| Gannet Rock is to be switched off tomorrow at midnight. Ships have satellites now. She was sent three letters.
@think =0 <i>Come before Friday.</i> Oh, Gran. You couldn't just say you needed me.
*choice She is holding out a pen. | choiceId=inspector
*option "That lamp brought six boats home last night. I'm not signing."
    @nadia =0 Six? That isn't in my figures.
    @nadia =/ Nor is being shouted at before breakfast. But I'll write it down.
    *propUp name=courage value=1
*option "Come in and dry your shoes. There's tea."
    @nadia =0 People usually set the dog on me.
    @bosun =) Prrr.
    @nadia =1 Oh. He's on my lap. Is he allowed to do that?
    *relationUp actor=nadia value=2
*end
@nadia =| I need the station log, at any rate. It's the last thing on my list.
*item id=iLogbook title="You found" name="The keeper's log" button="Open it"
*music name=mFog
@author Forty years of wind and weather, in a hand as upright as a fence. You look for Monday.
@author <i>14 October. Wind south-west, light. Went to see T.</i>
@nadia =8 It's here the year before, too. And the year before that. Every fourteenth of October, all the way back to...
@author <i>14 October. Wind north, storm. Light failed 21.10 to 21.50. The </i>Marigold<i> did not come in.</i>
@hero =( T is Tomas. My grandfather. I was always told he died at sea. Nobody told me the light was out.
@nadia =( Forty minutes. And she has not missed a night since.

*phone title="Elias"
@elias Found something. Smugglers' Kettle, under the cliff.
@hero Is it her?
@elias Her boat. Come now, the tide gives us an hour.
*phoneEnd

*ambient name=aHarbour
*background name=bHarbourDay in=100 pan=40
@osgood =| The glass is dropping like a stone. Storm tomorrow night, on top of the biggest tide of the year.
@osgood =( Whatever rock she's on, it'll be under water by Friday midnight. Here. Take one of these, and bring it back.
*choice What will be more use? | choiceId=gift
*itemOption iCompass | title="Compass"
    @osgood =| That was my father's. It's never lied, which is more than he could say.
    *propUp name=courage value=1
*itemOption iSpyglass | title="Spyglass"
    @osgood =| Look twice and row once. That's the way to get old.
    *propUp name=insight value=1
*end

*ambient name=aDrips
*background name=bCave pan=50
@author For one hour a day, the sea lets go of the Kettle. The walls are alive with cold green sparks.
*saveCutscene name=bCave
@author Her red dinghy lies in the shallows, empty.
@elias =| Not a scratch on the hull. But look at the rope: chafed through. She tied up somewhere, and the boat left without her.
@hero =| Then it can tell us where it's been.
*choice Where do I start?
*option Wade in and search under the seats.
    *sound name=sSplash
    @author The cold goes through you like a spike. But wedged under the thwart is a tin of brass polish and a rag gone green.
    @hero =8 What is there to polish in the middle of the sea?
    *propUp name=courage value=1
*option Look closely at the frayed rope.
    @author The broken strands are stained bright green. Not weed. Verdigris.
    @hero =8 It was tied to something bronze. What's made of bronze in the middle of the sea?
    *propUp name=insight value=1
*end
*sound name=sBell
@elias =0 The bell. Saint Bride's! There's an old fog tower out past the Teeth. It's not even on the new charts.
@elias =( That's where the <i>Marigold</i> went down. We never searched it. Nobody thought she could row so far.
@hero =) Nobody's met her, then.
@elias =| There's only one way through the Teeth, and only at the top of the tide. Tomorrow night.
@hero =< In the storm.
@elias In the storm.

*ambient name=aWind
*music name=mKeeper
*background name=bLampRoom pan=70 shown=flame hidden=signal
@author At dusk you light the lamp and swing its shutter towards Saint Bride's. Three short, one long.
@think =| Come on, Gran.
*background name=bLampRoom pan=85 shown="flame+signal"
*sound name=sChime
@author Fainter than last night. But there.
@elias I've brought a flask and two blankets. The sky's clear over the balcony, if you'd rather not be alone with it.
*choice It will be a long night either way. | choiceId=watch
*option Keep watch with him under the stars. | price=15 product=lh_stars
    *background name=bGallery pan=40
    @author You had forgotten how many there are. The Milky Way stands over the sea like smoke from some enormous, kindly fire.
    *saveCutscene name=bGallery
    @elias =1 I had a place at the engineering college, you know. I took the ferry job for one summer. That was eight years ago.
    @hero =| Why did you stay?
    @elias =| Everyone who comes back to Saltmere comes on that boat. I thought, sooner or later...
    @hero =1 That's a very slow way to ask someone for a drink.
    @elias =) It's a very slow boat.
    @author A star falls. Neither of you needs to say what you wished for. By morning one blanket has turned out to be enough.
    *relationUp actor=elias value=3
*option "Get some sleep. I need you steady tomorrow."
    @elias =) Aye aye, keeper.
    @author He leaves you the flask, and both blankets.
    *relationUp actor=elias value=1
*option Go down and talk to Nadia.
    *background name=bCottage pan=60 shown=fire hidden=letter
    @author She has missed her ferry. She is on year twenty-six of the logbook, with the cat asleep on her clipboard.
    @nadia =( Two hundred and nine boats helped home. None of them big enough to show up in my figures.
    @hero =| Does it make a difference?
    @nadia =| It's not supposed to.
    *relationUp actor=nadia value=2
*end
*music name=off
*sound name=sThunder
*background name=bBlack
@author Some time before dawn, a long way to the north, the sky clears its throat.
