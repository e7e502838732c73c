/*
 * Plays short inline scripts in the story screen and checks the panels that open above the
 * scenery: chat and call, social and video panels, relation and property changes, and the
 * translation suggestion. A test hands its script to PlayScript, moves on with reads or taps, lets
 * animations run with Step, and then looks objects up by name. The order matters, because a read
 * leaves the next line on display and the checks are about what stands on the screen at that line.
 */
#include "game/home/HomeScreen.h"
#include "game/support/StoryTest.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"

namespace Taleon {

using Overlays = StoryTest;

TEST_F(Overlays, AChatAndACallTakeLinesAndClose) {
    PlayScript(R"(*background name=bFerry pan=20
@author Before
*phone title="Elias"
@elias Found something. Smugglers' Kettle, under the cliff.
@hero Is it her?
*phoneEnd
*callphone left=hero right=elias background=bHarbourDay incoming=true
@elias =< Her boat. Come now, the tide gives us an hour.
@think I could just leave him there.
*callphoneHide
*callphoneShow
@hero =) On my way.
*callphoneEnd
@author After
)");
    // Reads past "Before" and the first message, so the second message is on display and both
    // stand in the chat, joined by a line break.
    ReadLines(2);
    Step(1);
    Shot("overlay-chat");
    EXPECT_EQ(TextOf("SmsContainer"), "Found something. Smugglers' Kettle, under the cliff.\nIs it her?");

    // The tap leaves the last message, and the script runs through phoneEnd into callphone. The
    // card is checked before WaitForPrompt, while the call is still opening.
    TapScenery();
    Step(1.5);
    Shot("overlay-call-card");
    EXPECT_TRUE(Shows(Translate("#inCall")));
    EXPECT_FALSE(Find("pfSmsPhonePanel"));
    WaitForPrompt();
    Step(1);
    Shot("overlay-call");
    EXPECT_THAT(TextOf("pfPhoneActorBubblePanel").toStdString(), testing::HasSubstr("Her boat."));

    ReadUntil("After");
    EXPECT_FALSE(Find("pfCallPhonePanel"));
}

TEST_F(Overlays, AChatScrollsByHandAndADragIsNoTap) {
    QString script = "*background name=bFerry pan=20\n@author Before\n*phone title=\"Elias\"\n";
    for (int message = 1; message <= 9; ++message) {
        script += QString("@elias Message %1 of the tide, the rocks, the old lamp and the boat that has not come in.\n")
                      .arg(message);
    }
    PlayScript(script + "*phoneEnd\n@author After\n");
    // Nine reads take "Before" and messages 1 to 8, which leaves message 9 on display at the end
    // of the chat.
    ReadLines(9);
    Step(1);
    const QString chat = TextOf("SmsContainer");
    ASSERT_TRUE(chat.endsWith("Message 9 of the tide, the rocks, the old lamp and the boat that has not come in."));
    const auto scroll = WaitFor("pfSmsPhonePanel/Scroll")->GetComponent<ScrollView>();
    ASSERT_GT(scroll->MaxOffset().Y, 0) << "the messages fill more than the phone";
    const float atEnd = scroll->Offset().Y;

    // The drag starts at the centre of the scroll area and takes a quarter of the screen height
    // off Y, which has to bring the offset below its end value.
    const Vector2 middle = scroll->Owner()->WorldRect().Center();
    Drag(middle, middle - Vector2(0, Screen::Size().Y * 0.25F));
    Step(1);
    EXPECT_LT(scroll->Offset().Y, atEnd) << "the earlier messages come back into view";
    EXPECT_EQ(TextOf("SmsContainer"), chat) << "the drag read nothing on";

    TapScenery();
    Step(1);
    EXPECT_EQ(LineText(), "After") << "a tap still reads on";
}

TEST_F(Overlays, TheSocialOnesOpenCloseAndComeBackWithTheChapter) {
    PlayScript(R"(*background name=bFerry pan=20
@author Before
*instagram actor=elias photo=phBosun text="Opening night #ferry" likes=1500
*youtube actor=elias channel="Harbour" title="Ten knots you won't believe" likes=812 views=15200 subscribers=1500
@elias One
*youtubeOff
*twitch actor=elias title="Live from the ferry" views=310 viewers=12
@elias Two
*twitchOff
*videoRec
@elias Three
*videoRecOff
*videoPlayer title="Take one"
@elias Four
*videoPlayerOff
@author After
)");
    const QStringList overlays{"pfInstagramPanel", "pfYoutubePanel", "pfTwitchPanel", "pfVideoRecPanel",
                               "pfVideoPlayerPanel"};
    // One ReadOn leads from each panel to the next, so this list has to keep the script's order.
    // The instagram command has no closing command of its own; its panel must be gone once the
    // youtube one is open.
    for (const QString& overlay : overlays) {
        ReadOn();
        Step(1);
        Shot("overlay-" + overlay.mid(2).toLower());
        for (const QString& other : overlays) {
            EXPECT_EQ(bool(Find(other)), other == overlay) << overlay.toStdString() << " and " << other.toStdString();
        }
        // Leaving and reopening the chapter here has to restore both the line and the panel before
        // the loop goes on to the next one. The 1500 subscribers read 1K, cut down and not rounded
        // up.
        if (overlay == "pfYoutubePanel") {
            LeaveChapter();
            WaitForScreen<HomeScreen>();
            OpenChapter();
            EXPECT_EQ(LineText(), "One");
            EXPECT_EQ(TextOf("SubscribeText"), Translate("#notSubscribed", {{"count", "1K"}}));
        }
    }
    ReadUntil("After");
    EXPECT_FALSE(Find("pfVideoPlayerPanel"));
}

TEST_F(Overlays, ChangesShowInOrderAndAppearInTheirDialogs) {
    PlayScript(R"(*background name=bFerry pan=20
@author Before
*relationUp actor=elias value=3
*propUp name=charm value=1005
@elias Changed
*relationChange actor=elias type=LOVER
@author After
)");
    // Both changes stand before the line "Changed", yet the property panel must not exist while
    // the relation panel is up, so it is waited for separately.
    ReadOn();
    Shot("relation-change");
    EXPECT_TRUE(Find("pfRelationChange"));
    EXPECT_FALSE(Find("pfPropertyChange"));
    WaitFor("pfPropertyChange");
    Step(0.6);
    Shot("property-change");
    EXPECT_EQ(TextOf("IncrementText"), "+1.005");

    TapScenery();
    Step(1.8);
    Shot("relation-type-change");
    WaitForPrompt();
    // The property started from nothing, so its total equals the 1005 added, written with a dot
    // between the thousands.
    for (const auto& [entry, text] : {std::pair("RelationsButton", "Elias"), std::pair("PropertiesButton", "1.005")}) {
        TapMenuEntry(entry);
        Step(0.5);
        Shot("standings-" + QString(entry).toLower());
        EXPECT_THAT(TextOf("ContentContainer").toStdString(), testing::HasSubstr(text));
        Tap("CloseButton");
        WaitForPrompt();
    }
    EXPECT_EQ(LineText(), "After");
}

TEST_F(Overlays, AChangedSuggestionReachesTheServer) {
    PlayScript("@author Before\n@author After\n");
    // The first send leaves the text as it was and gets a notice instead; the count of one below
    // shows that it made no request.
    TapMenuEntry("SuggestButton");
    Tap("SendButton");
    WaitForText(Translate("#suggestNoChanged"));
    Tap("OkButton");
    // Typing adds to the text already in the field, so "!" turns "Before" into "Before!".
    Tap("EnterText");
    Type("!");
    Shot("suggest-translation");
    Tap("SendButton");
    Tap("OkButton");
    WaitForPrompt();

    ASSERT_EQ(Server().Count("suggestTranslation/send"), 1);
    EXPECT_EQ(Server().Last("suggestTranslation/send").Params["originalText"], "Before");
    EXPECT_EQ(Server().Last("suggestTranslation/send").Params["suggestText"], "Before!");
}

} // namespace Taleon
