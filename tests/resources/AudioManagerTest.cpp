/*
 * Checks the volume and the clip of the home and story music while the audio manager fades,
 * changes, pauses and stops them. Each test asks the manager for music, steps the clock to a
 * chosen point of a fade and compares the source with the volume expected there. The fixture
 * starts in story mode, so a clip given to the manager goes to the second source.
 */
#include "resources/ResourcesTest.h"

#include "platform/device/Application.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {
namespace {

constexpr float TOLERANCE = 0.04F;

class Audio : public ResourcesTest {
protected:
    Audio() { Manager->PlayStoryMusic(); }

    static Ref<AudioClip> Clip(const QString& name) { return New<AudioClip>(name, SilentWav(2), 2); }

    void ExpectMusic(const QString& name, float volume) {
        ASSERT_TRUE(Music->IsPlaying());
        EXPECT_EQ(Music->Clip()->Name(), name);
        EXPECT_NEAR(Music->Volume(), volume, TOLERANCE);
    }

    // Must stay the first of the three members, since the sources below are taken from it. All are
    // ready before the constructor's body runs.
    Ref<AudioManager> Manager = Get<AudioManager>();
    Ref<AudioSource> Home = Manager->Sources().at(0);
    Ref<AudioSource> Music = Manager->Sources().at(1);
};

TEST_F(Audio, FadesInOverThreeSecondsAndChangesTrackInTwo) {
    Server.Write("bundles/music/mSea.wav", SilentWav(2));
    Server.Write("bundles/music/bundle.json", R"({"assets": {"*": {"catalogue": {"type": "MUSIC"}}}})");
    Install({"music"});
    Manager->PlayStoryMusic("mSea");
    WaitFor("music", [this] { return Music->IsPlaying(); });
    Step(1.5);
    ExpectMusic("mSea", 0.5F);
    // A name without a clip must not disturb the running fade, which reaches full volume after 1.5
    // + 1.5 seconds.
    Manager->PlayStoryMusic("unknown");
    Step(1.5);
    ExpectMusic("mSea", 1);

    Manager->ChangeMusicClip(Clip("next"));
    // The old track fades out in the first second and the new one in during the next: after 0.75
    // seconds the old one is at 0.25, after 1.5 the new one is at 0.5.
    Step(0.75);
    ExpectMusic("mSea", 0.25F);
    Step(0.75);
    ExpectMusic("next", 0.5F);
    Step(0.6);
    ExpectMusic("next", 1);
}

TEST_F(Audio, ANewFadeReplacesTheRunningOneAndEndsAtFullVolume) {
    Manager->ChangeMusicClip(Clip("first"));
    Step(1);
    Manager->PlayHomeMusic();
    Step(2.5);
    Manager->PlayStoryMusic();
    Manager->ChangeMusicClip(Clip("second"));
    Step(0.2);
    // Comes in the middle of the change to the second clip, which must neither return nor leave
    // the volume low.
    Manager->ChangeMusicClip(Clip("third"));
    Step(4);
    ExpectMusic("third", 1);
}

TEST_F(Audio, ACrossFadeGoesOnAfterAPause) {
    Manager->ChangeMusicClip(Clip("first"));
    Step(3.1);
    Manager->ChangeMusicClip(Clip("second"));
    Step(0.5);
    Application::PauseChanged().Invoke(true);
    // The pause takes no time off the fade. It stood at 0.5 seconds, so 1.6 more bring it past its
    // two seconds.
    Step(5);
    EXPECT_FALSE(Music->IsPlaying());
    Application::PauseChanged().Invoke(false);
    ExpectMusic("first", 0.5F);
    Step(1.6);
    ExpectMusic("second", 1);
}

TEST_F(Audio, SwitchingMusicOnPlaysWhatWasAskedForUnlessItWasStopped) {
    Manager->ToggleMusic(false);
    Manager->ChangeMusicClip(Clip("first"));
    EXPECT_FALSE(Music->IsPlaying());
    Manager->ToggleMusic(true);
    // Checked without a step, so the music has to be back at full volume at once.
    ExpectMusic("first", 1);
    Manager->StopTrack("music");
    Manager->StartMusic();
    EXPECT_FALSE(Music->IsPlaying());
}

TEST_F(Audio, HomeMusicStartsWhenItsClipArrivesAndLeavesForAStory) {
    Manager->Init();
    Manager->PlayHomeMusic();
    Step(3.2);
    EXPECT_TRUE(Home->IsPlaying());
    Manager->PlayStoryMusic();
    Step(3.1);
    EXPECT_FALSE(Home->IsPlaying());
    // The faded source gets its volume back after it stops, ready for the next start.
    EXPECT_EQ(Home->Volume(), 1);
}

} // namespace
} // namespace Taleon
