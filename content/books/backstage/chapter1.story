// Backstage: a tour that uses every command and every kind of choice.
*music name=mCurtainUp
*background name=bStage pan=50
*silhouette actor=nadia isOn=true
*actorName actor=nadia name="A voice in the wings"
@nadia =| The house is closed tonight. Unless you're the new understudy?
*silhouette actor=nadia isOn=false
*actorName actor=nadia name="Nadia"
@nadia =) You are! I'm the stage manager. By the interval you'll know every trick we have.
*globalGet id=toursTaken var=tours default=0
*if $tours > 0
    @nadia =2 Though I could swear I've shown you round before.
*end
*globalSet id=toursTaken value=($tours + 1)

// The dressing room
*system title="Act One" text="The dressing room" align=center
*label mirror
*choice Whose face goes on the poster?
*heroOption FaceEUR
*heroOption FaceASN
*heroOption FaceLAT
*heroOption FaceAFR
*end
*choice Pick a wig.
*hairOption Waves
*hairOption Bob
*hairOption Rose | price=5 product=bs_rose
*end
*confirmLook change=mirror
*heroName default="Robin"
*choice Pick a costume.
*clothesOption Breton | title="The sailor" description="For comedies."
*clothesOption Raincoat | title="The detective" description="For wet Tuesdays."
*clothesOption Starlight | title="The diva" description="For taking bows in." price=10 product=bs_starlight
*end
*choice And one finishing touch.
*accessoriesOption Glasses | title="Spectacles" description="Instantly cleverer."
*accessoriesOption Beanie | title="Bobble hat" description="The wings are draughty."
*accessoriesOption SeaGlass | title="Sea glass" description="Catches the footlights." price=3 product=bs_seaglass
*end
*inventory item=Pearls
*inventory item=KeepersCap product=bs_cap price=5
*notice text="There is something new in your wardrobe."
@nadia =| Now the quick change. Arms up, #hero!
*heroClothes name=Ember
*heroAppearance name=Braid
@hero =0 That took no time at all!
*heroClothes name=off
*heroAppearance name=off
*altName name="The Understudy"
@hero =) And they've given me a title.
*altNameEnd

// The company
@nadia Meet your leading man. He can't dress himself.
@elias =/ I heard that.
*wardrobeAdd name=elias
*choice What shall we do with his hair?
*actorOption Default | actor=elias
*actorOption Groomed | actor=elias
*end
*choice Which part should he play?
*characterOption Fisherman | actor=elias appearance=Default clothes=Oilskin title="The fisherman" description="Says little, means it."
    *clothes actor=elias name=Oilskin
*characterOption Suitor | actor=elias appearance=Groomed clothes=Sunday title="The suitor" description="Says a lot, means some of it."
    *clothes actor=elias name=Sunday
*end
@elias =3 I was born for it.
*clothes actor=elias name=off
*wardrobeSet name=elias active=false
*wardrobeRemove name=elias
*changeHero actor=elias
@elias =2 Look, I can even stand on your side of the stage.
*changeHero actor=off
*appearance actor=bosun name=Sailor
*ballon actor=bosun posY=(-80)
*sound name=sMeow
@bosun =/ Mrrow.
@nadia =| And that's the owner. He needs a stage name.
*chooseActorName actor=bosun default="Bosun"
@nadia =) #bosun it is.
*relationSet actor=elias value=1
*relationType actor=elias type=FRIEND
*propSet name=charm value=1
*choice He's waiting for a review.
*option "You were magnificent."
    *relationUp actor=elias value=2
    *propUp name=charm value=2
    @elias =1 Oh, stop. No, go on.
*option "The cat was better."
    *relationDown actor=elias value=1
    *propDown name=charm value=1
    @elias =( The cat is always better.
*end
@nadia =| Everything you say is remembered here. Some lines only open to those who've earned them.
*choice Which line shall I try?
*option Ask for his autograph. | relation=(checkRelation("elias", ">=", 3))
    *relationChange actor=elias type=LOVER
*option Dazzle the front row. | prop=(checkProp("charm", ">=", 3))
    @author A seat in row A tips up in admiration.
*option Read the sponsor's message. | ad=true
    @nadia =) That pays for the biscuits.
*option Order champagne for the company. | price=5 product=bs_champagne
    @elias =3 To the understudy!
*option Just bow.
    @nadia =| A classic.
*end
*propIf left=charm right=2 branch=(checkProp("charm", ">=", 2))
*relationIf left=elias right=nadia branch=true

// The machinery
*system title="Act Two" text="The machinery" align=center
*choice Something from the prop table? | choiceId=prop
*itemOption iLantern | title="Lantern"
*itemOption iCompass | title="Compass"
*itemOption iLetter | title="Letter"
*end
*item id=iTicket title="On the house" name="A ticket for the front row" button="Thank you"
*choice Which backcloth shall we fly in?
*backOption bCastle | title="The castle" description="For tragedies." pan=60
    *background name=bCastle pan=60
    *effect effect=eSparks
*backOption bForest | title="The wood" description="For getting lost in."
    *background name=bForest pan=50
    *effect effect=eFog
*backOption bAurora | title="The north" description="Bring a scarf."
    *background name=bAurora pan=50
    *effect effect=eRareSnow
*end
@nadia =) Weather is extra, but you're staff.
*effect effect=off
*ambient name=aHarbour
*background name=bHarbourDay in=0 pan=30
@nadia =| This one's too wide for the stage, so we roll it.
*camera pan=90 duration=2000
*zoom posX=20 posY=10 scale=35 time=1200
@nadia Opera glasses.
*zoom reset=true time=600
*blur value=on
@think =| A dimmed stage, for private thoughts.
*blur value=off
*ambient name=off
*background name=bCottage pan=60 shown=fire hidden=letter
@nadia Some sets have parts that come and go. That fire is mostly ribbon.
*saveCutscene name=bCottage shown=fire
*switchAnim name=bCliffNight anim=sweep
*background name=bCliffNight pan=70
@nadia And some move. Don't touch that switch.
*playAnim anim=fail
*beep delay=400 repeat=3
@hero =< It was an accident!
*beepStop
*videoSettings loop=true lockTime=1
*background name=vStorm pan=50
*sound name=sThunder
*vibr line="0, 200, 100, 400" repeat=1
*bShake type=POSITION duration=800 forceX=2500 forceY=2500 vibrato=15 fadeOut=true
@nadia =3 And for the storm we simply run a film and kick the scenery!
*vibrStop

// The publicity office
*background name=bStage pan=50
*system title="Act Three" text="Publicity" align=center
*phone title="Elias"
@elias Where is everyone? I think I'm locked in the harbour.
@hero It's a painting. Walk round it.
*phoneEnd
*callphone left=hero right=elias background=bHarbourDay incoming=true
@elias =< I walked round it and there's another harbour.
*callphoneHide
@think =/ I could just leave him there.
*callphoneShow
@hero =) Follow the smell of sardines.
*callphoneEnd
*instagram actor=bosun photo=phBosun text="Opening night. No autographs." likes=20413
*youtube actor=nadia channel="Backstage" title="Ten trapdoors you won't believe" likes=812 dislikes=3 views=15200 subscribers=940
@nadia =| We have a channel, of course.
*youtubeOff
*twitch actor=elias title="Learning my lines, live" views=310 viewers=12
@elias =8 To be, or... don't tell me...
*twitchOff
*videoRec
@nadia Your screen test. Say something immortal.
@hero =1 Is it on?
*videoRecOff
*videoPlayer title="Screen test, take one"
@hero =1 Is it on?
*videoPlayerOff
@nadia A word from the people who pay for the limelight, and then it's your curtain call.
*showAd
*newAd newbe=true category="tour"
*music name=mKeeper
*effect effect=eSparks
@nadia =) That's the whole box of tricks, #hero. The rest is just a good story.
*effect effect=off
