// The map's panel slide, the stars row and the music held during an advertisement.

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCatalogue.h"
#include "engine/audio/AudioSource.h"
#include "meta/map/MapFixture.h"
#include "meta/map/MapMusic.h"
#include "meta/map/MapUIAnimation.h"
#include "meta/map/StarsView.h"

using namespace Zuzuvidi;
using MapTest::MapFixture;

// The briefing's click event drives the slide-out, so the test takes one MapUIAnimation through
// both directions. Every expected position is the panel's resting position plus or minus
// SlideDistance, with time advanced by hand.
TEST(MapUIAnimation, PanelsSlideInFromOutsideThenButtonsOpenAndPlaySlidesThemOut) {
    MapFixture map;
    auto& scene = map.fixture.world.Scene();
    scene.BeginBuild();
    // The position given here is the resting place the panel must return to, so the later checks
    // compare against the same numbers.
    auto panel = [&](const char* name, Engine::Vector2 at) -> Engine::RectTransform& {
        auto& rect = scene.CreateObject(name).AddComponent<Engine::RectTransform>();
        rect.SetAnchoredPosition(at);
        return rect;
    };
    auto& top = panel("Top", {0, 500});
    auto& money = panel("Money", {300, 500});
    auto& bottom = panel("Bottom", {0, -500});
    auto& settings = scene.CreateObject("Settings");
    // Starts hidden, so the check after the slide-in proves that the animation itself switched the
    // button on.
    settings.SetActive(false);
    auto& buttonObject = scene.CreateObject("Shop");
    auto& button = buttonObject.AddComponent<MapButtonAnimator>();
    auto& slide = scene.CreateObject("MapUI").AddComponent<MapUIAnimation>();
    slide._topPanel = &top;
    slide._moneyPanel = &money;
    slide._bottomPanel = &bottom;
    slide._settingsButton = &settings;
    slide._buttonsAnimators = {&button};
    // Linear over one second makes the middle of the slide predictable: after half a second, half
    // of SlideDistance is left.
    slide._animationInCurveConfig = AnimationCurveConfig(
        Engine::Ease::Linear, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 1.0f);
    // With no ease given the curve itself sets the motion. The slide lasts half a second, so the
    // 0.6 seconds advanced after the click cover it.
    slide._animationCurveConfig = AnimationCurveConfig(
        std::nullopt, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 0.5f);  // by its curve
    scene.EndBuild();

    map.fixture.world.Frames(2);
    // Two frames have already moved the panels a little, hence the tolerance of 15. The top panels
    // start above their places and the bottom one below, each beyond its own edge.
    EXPECT_NEAR(top.AnchoredPosition().y, 500 + MapUIAnimation::SlideDistance, 15.0f);
    EXPECT_NEAR(bottom.AnchoredPosition().y, -500 - MapUIAnimation::SlideDistance, 15.0f);
    map.fixture.world.Advance(0.5);
    EXPECT_NEAR(money.AnchoredPosition().y, 500 + MapUIAnimation::SlideDistance / 2, 15.0f);
    EXPECT_FALSE(settings.ActiveSelf());
    map.fixture.world.Advance(0.6);
    // 0.5 and 0.6 seconds together pass the one-second slide. The comparison is now exact, as the
    // panels must end on their resting positions and not merely near them; x must stay at 300
    // because the slide is vertical.
    EXPECT_FLOAT_EQ(top.AnchoredPosition().y, 500);
    EXPECT_FLOAT_EQ(money.AnchoredPosition().x, 300);
    EXPECT_FLOAT_EQ(bottom.AnchoredPosition().y, -500);
    EXPECT_TRUE(settings.ActiveSelf());
    EXPECT_STREQ(button.LastState(), MapButtonAnimator::Open);

    map.briefing.clickPlay.Invoke();
    // No frame has run since the click: the buttons hide and the settings button goes off inside
    // the event call, before the panels begin to move.
    EXPECT_STREQ(button.LastState(), MapButtonAnimator::Hide);
    EXPECT_FALSE(settings.ActiveSelf());
    map.fixture.world.Advance(0.6);
    EXPECT_FLOAT_EQ(top.AnchoredPosition().y, 500 + MapUIAnimation::SlideDistance);
    EXPECT_FLOAT_EQ(bottom.AnchoredPosition().y, -500 - MapUIAnimation::SlideDistance);
}

TEST(StarsView, ShowLightsTheFirstStarsAndShinesThem) {
    TestWorld world;
    auto& object = world.Create("Stars");
    auto& view = object.AddComponent<StarsView>();
    std::vector<MapCounterPulse*> shines;
    for (int i = 0; i < 3; ++i) {
        auto& star = world.Create("Star", &object);
        shines.push_back(&star.AddComponent<MapCounterPulse>());
        // Each entry pairs the object to switch on with the pulse that shines it; the test keeps
        // its own pointers to count the pulses.
        view._stars.push_back({&star, shines.back()});
    }
    world.Frames(1);
    // The order both raises and lowers the count. Show(1) after Show(3) must switch the second and
    // third stars off again, not just light the first.
    for (int shown : {0, 2, 3, 1}) {
        view.Show(shown);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view._stars[i].object->ActiveSelf(), i < shown) << shown << " star " << i;
        }
    }
    // Lit by Show(2), Show(3) and Show(1): the first star shone three times, the last once.
    EXPECT_EQ(shines[0]->Pulses(), 3);
    EXPECT_EQ(shines[2]->Pulses(), 1);
}

TEST(MapMusic, AnAdvertisementPausesTheMusicAndResumesItOnlyIfItWasPlaying) {
    TestWorld world;
    Engine::SilentAudioBackend backend;
    Engine::AudioClipCatalogue clips;
    clips.SetLength("music_loop", 8.0);
    // The backend and the clip lengths are bound before the source is created and before the first
    // frame runs.
    world.World().ProjectContainer().Bind<Engine::AudioBackend>(backend);
    world.World().ProjectContainer().Bind(clips);
    auto& object = world.Create("MapMusic");
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetClip("music_loop");
    source.SetLoop(true);
    auto& music = object.AddComponent<MapMusic>();
    music._music = &source;
    Engine::Event<> displayed;
    Engine::Event<> closed;
    // From here the two events alone drive the music: the first pauses it, the second resumes it.
    music.Follow(displayed, closed);
    world.Frames(1);

    source.Play();
    displayed.Invoke();
    EXPECT_TRUE(source.IsPaused());
    closed.Invoke();
    EXPECT_TRUE(source.IsPlaying());

    // A stopped source gives the advertisement nothing to pause, so its closing must not start the
    // music.
    source.Stop();
    displayed.Invoke();
    closed.Invoke();
    EXPECT_FALSE(source.IsPlaying());
}
