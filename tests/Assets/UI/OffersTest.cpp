// The rewarded-video offers on the real screens: when each is offered, what a watched video grants
// (once), what a closed one leaves alone, the multiplier's count and freeze, and the look that
// follows the SDK's availability.
#include "Assets/Content/GameContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Content/OffersContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/QuenloPackages/Tech/UI/RVBTN_RewardMultiplier.h"
#include "Assets/QuenloPackages/Tech/UI/RVVisualFeedback.h"
#include "Assets/QuenloPackages/Tech/UI/ToastManager.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GeneralEvent.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/BTN_NoThanks.h"
#include "Assets/scripts/UI/RVBTN_Revive.h"
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"
#include "Assets/scripts/UI/Screen/LoseScreen.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Assets/scripts/UI/Screen/RunScreen.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QuenloPackages::Tech::UI::RVVisualFeedback;

namespace
{
// The tests hand this event straight to OnPointerClick, so a click does not depend on where the
// button lies on the screen.
const Platform::PointerEventData Tap{};

// Judges an offer by its visual feedback, not by whether its object is active; an offer without
// that component counts as not shown.
bool Shown(const Quenlo::Visual::UI::Button::ButtonRV& offer)
{
    const auto* feedback = offer.GetGameObject().GetComponent<RVVisualFeedback>();
    return feedback && feedback->IsShown();
}

// Looks the amount up anew at each call. The tests compare it before and after a collect, so the
// starting balance does not matter.
double Coins()
{
    auto* model = Quenlo::Pattern::FabricFacade::Retailer()
                      .GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>();
    return model->FindWithConfigId(GameContent::CoinsId)->Amount();
}

// Keeps the first argument of each logged design event in call order, so comparing the whole list
// also catches an event sent twice.
std::vector<std::string> DesignEvents(const Platform::Sdk::ScriptedSdk& sdk)
{
    std::vector<std::string> names;
    for (const auto& call : sdk.CallsNamed("DesignEvent"))
        names.push_back(call.arguments.at(0));
    return names;
}

struct OfferWorld : GameTestWorld
{
    // The game has to start before Master::Instance() is read. EXPECT is used because the ASSERT
    // macros return from the function, which a constructor does not allow.
    OfferWorld()
    {
        EXPECT_TRUE(StartGame());
        master = Master::Instance();
        sdk.SetRewardedVideoAvailable(true);
        Frames(2);
    }
    // The saved level, rebuilt, back on the menu.
    void AtLevel(int level)
    {
        // Only the field in memory is set here; Retry then rebuilds the level from it.
        PlayDataSP::control->level = level;
        master->SetGameState(GameState::OffGame); // so the menu shows again with the new level
        master->Retry();
        Frames(30);
    }
    void Win(int reward)
    {
        // The outcome is set before the state change, so whatever reacts to OffGame already reads
        // the right winner. The reward follows, and the frames let the screen come up.
        master->m_playerIsWinner = true;
        master->SetGameState(GameState::OffGame);
        master->SetRewardAmount(reward);
        RewardScreen::Instance()->EarnCoinsAmount(reward);
        Frames(30);
    }
    void Lose()
    {
        // As in Win, the flag has to be in place before OffGame is entered, or the screens could
        // follow the outcome of an earlier race.
        master->m_playerIsWinner = false;
        master->SetGameState(GameState::OffGame);
        Frames(30);
    }
    Master* master = nullptr;
};
} // namespace

TEST(Offers, EachIsOfferedExactlyWhenItsConditionsHold)
{
    OfferWorld game;
    // A reference to the shared static settings, which outlive the test, so each case writes the
    // three flags again.
    auto& config = RemoteConfigLoader::RewardedVideoConfig;
    struct Case
    {
        int level;
        bool ready;
        bool flagOn;
        bool startBoost, attack, skip;
    };
    // The rows follow three rules. The start boost needs level 2 or more, a ready video and its
    // flag; the attack needs the level and the flag but no ready video; the skip needs its flag
    // alone. So level 2, not ready, flag on gives false, true, true.
    const Case cases[] = {
        {1, true, true, false, false, true},    {2, true, true, true, true, true},
        {2, false, true, false, true, true},    {2, true, false, false, false, false},
        {1, false, false, false, false, false}, {3, true, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " ready " << c.ready << " flag " << c.flagOn);
        config.activeMainMenuViewRv = config.activeGameModeViewRv = config.activeFailureViewRv = c.flagOn;
        // Flags and availability are set before the level is rebuilt, so the menu that comes up
        // already sees this case's values.
        game.sdk.SetRewardedVideoAvailable(c.ready);
        game.AtLevel(c.level);
        EXPECT_EQ(Shown(*MenuScreen::Instance()->m_RvStartBoost.Get()), c.startBoost);

        RvButtonAttackOpponent& attack = *RunScreen::Instance()->m_rvOpportunity.Get();
        game.master->SetGameState(GameState::GameMode);
        game.Frames(2);
        EXPECT_FALSE(Shown(attack)) << "hidden until the opportunity";
        // Raises the event the button itself holds, so the opportunity comes at once without
        // waiting for the race to produce it.
        attack.m_eventShowRvOpportunity->EventGeneral.Invoke();
        EXPECT_EQ(Shown(attack), c.attack);

        game.Lose();
        EXPECT_EQ(Shown(*LoseScreen::Instance()->m_RvButtonSkip.Get()), c.skip);
    }
}

TEST(Offers, TheMultiplierIsOfferedByTheVictoryFlagOrWithoutImprovedVisualsByAVideoReady)
{
    OfferWorld game;
    struct Case
    {
        bool improveVisual, ready, victoryFlag, shown;
    };
    // The rows fit one rule: the victory flag is needed either way, and without improveVisual a
    // ready video is needed as well. That is why the first row shows the offer with no video and
    // the fourth does not.
    for (const Case& c :
         {Case{true, false, true, true}, Case{true, true, false, false}, Case{false, true, true, true},
          Case{false, false, true, false}, Case{false, true, false, false}})
    {
        RemoteConfigLoader::ABTestingConfig.improveVisual = c.improveVisual;
        RemoteConfigLoader::RewardedVideoConfig.activeVictoryViewRv = c.victoryFlag;
        game.sdk.SetRewardedVideoAvailable(c.ready);
        game.AtLevel(2);
        game.Win(30);
        // On failure the three inputs print as digits, so 101 means improved visuals, no video and
        // the flag on.
        EXPECT_EQ(Shown(*RewardScreen::Instance()->m_rvButton.Get()), c.shown)
            << c.improveVisual << c.ready << c.victoryFlag;
    }
}

TEST(Offers, TheMultiplierCountsFromTenToTwoAndATapFreezesWhatItShows)
{
    OfferWorld game;
    game.AtLevel(2);
    game.Win(30);
    RvButtonMultiplier& offer = *RewardScreen::Instance()->m_rvButton.Get();
    EXPECT_EQ(offer.CurrentMultiplier(), 10);
    EXPECT_EQ(offer.m_MultiplierText.Get()->GetText(), "X10");
    game.Run(3.0);
    // The count drops by one a second: 10 at the start, 7 after 3 s.
    EXPECT_EQ(offer.CurrentMultiplier(), 7);
    // From here a video stays open until the test ends it, which lets the checks look at the state
    // while it plays.
    game.sdk.FinishRewardedVideosManually();
    offer.OnPointerClick(Tap);
    EXPECT_EQ(offer.UsedMultiplier(), 7);
    EXPECT_EQ(game.sdk.PlayingPlacement(), "RvButtonMultiplier");
    // False means closed before the end: no reward, and the offer stays up for another try.
    game.sdk.FinishRewardedVideo(false);
    game.Frame();
    EXPECT_EQ(RewardScreen::Instance()->m_rewardValue, 30) << "a closed video changes nothing";
    EXPECT_TRUE(Shown(offer));

    game.Run(2.0);
    // Two more seconds take the count from 7 to 5, so a closed video neither stops it nor starts
    // it over at 10.
    EXPECT_EQ(offer.CurrentMultiplier(), 5);
    game.sdk.SetRewardedVideoAvailable(true);
    offer.OnPointerClick(Tap);
    game.sdk.FinishRewardedVideo(true);
    game.Frame();
    // The frozen 5 times the reward of 30 gives 150, and the offer goes once it is used.
    EXPECT_EQ(RewardScreen::Instance()->m_rewardValue, 150);
    EXPECT_EQ(RewardScreen::Instance()->m_rewardText.Get()->GetText(), "150");
    EXPECT_FALSE(Shown(offer));
    // Two videos were opened but one event is expected, since only the watched one is logged.
    EXPECT_EQ(DesignEvents(game.sdk), (std::vector<std::string>{"Ads:RV:Multi"}));

    const double before = Coins();
    RewardScreen::Instance()->CollectReward();
    game.Run(3.0); // the coins fly to the counter
    // The multiplied value is what gets paid, once: 150 more than before, not 150 on top of the
    // first 30.
    EXPECT_EQ(Coins(), before + 150);

    game.Run(10.0);
    game.AtLevel(2);
    game.Win(30);
    // The next win starts from 10 again. After 9 s a plain countdown would read 1, so a 2 shows
    // the lower limit at work.
    game.Run(9.0);
    EXPECT_EQ(offer.CurrentMultiplier(), 2) << "it stops at the lowest";
}

TEST(Offers, AMultiplierVideoEndingAfterTheCollectGrantsNothing)
{
    OfferWorld game;
    game.AtLevel(2);
    game.Win(30);
    game.sdk.FinishRewardedVideosManually();
    RvButtonMultiplier& offer = *RewardScreen::Instance()->m_rvButton.Get();
    offer.OnPointerClick(Tap);
    const double before = Coins();
    // Collects while the video is still open, which closes the offer before the result arrives.
    RewardScreen::Instance()->CollectReward();
    EXPECT_FALSE(Shown(offer)) << "the offer goes with the collect";
    game.sdk.FinishRewardedVideo(true);
    game.Run(3.0); // the coins fly to the counter
    // The plain 30 is paid and the late result adds nothing, though the video was watched to its
    // end and the offer had been tapped.
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(RewardScreen::Instance()->m_rewardValue, 30);
    EXPECT_TRUE(DesignEvents(game.sdk).empty());
}

TEST(Offers, AWatchedSkipMovesTheSavedLevelOnByOneAndRebuildsIt)
{
    OfferWorld game;
    game.AtLevel(2);
    game.Lose();
    RvButonSkip& skip = *LoseScreen::Instance()->m_RvButtonSkip.Get();
    game.sdk.FinishRewardedVideosManually();

    skip.OnPointerClick(Tap);
    // A closed video must leave both the level and the lost state alone, so the player can tap the
    // offer again.
    game.sdk.FinishRewardedVideo(false);
    game.Frame();
    EXPECT_EQ(PlayDataSP::control->level, 2) << "closed: nothing";
    EXPECT_EQ(game.master->GameState(), GameState::OffGame);

    game.sdk.SetRewardedVideoAvailable(true);
    skip.OnPointerClick(Tap);
    EXPECT_EQ(game.sdk.PlayingPlacement(), "RvButonSkip");
    game.sdk.FinishRewardedVideo(true);
    game.Frames(30);
    EXPECT_EQ(PlayDataSP::control->level, 2) << "the skin pop-up comes first";
    ASSERT_TRUE(BallProgressScreen::Instance()->Visible());
    // The level moves on in the continuation the pop-up runs when it closes, so it is still 2
    // before this call and 3 right after it.
    BallProgressScreen::Instance()->ClosePopUp();
    EXPECT_EQ(PlayDataSP::control->level, 3);
    EXPECT_EQ(game.master->GameState(), GameState::GameInit);
    EXPECT_EQ(DesignEvents(game.sdk), (std::vector<std::string>{"Ads:RV:Skip"}));
    game.Frames(30);
    EXPECT_FALSE(LoseScreen::Instance()->Visible());

    // What was saved is what the next start reads.
    PlayDataSP::control->level = 1;
    // The field was set to 1 just before, so reading 3 back can come only from the saved data and
    // not from memory.
    PlayDataSP::control->Load();
    EXPECT_EQ(PlayDataSP::control->level, 3);
}

TEST(Offers, TheStartBoostGrantsTheFeverBallOnlyBeforeTheRace)
{
    OfferWorld game;
    RemoteConfigLoader::RewardedVideoConfig.activeMainMenuViewRv = true;
    game.AtLevel(2);
    std::vector<bool> fever;
    // The channel is fetched from the registry by name, so the test listens on the same object the
    // offer raises.
    auto channel = Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventStartBoostVideo);
    // The address of the list serves as the handler's key, and the handler writes to that local
    // list by reference.
    channel->EventGeneral.Add(Platform::Delegate<bool>::Entry(&fever, [&](bool on) { fever.push_back(on); }));
    RvButtonStartBoost& boost = *MenuScreen::Instance()->m_RvStartBoost.Get();
    ASSERT_TRUE(Shown(boost));
    game.sdk.FinishRewardedVideosManually();

    boost.OnPointerClick(Tap);
    game.sdk.FinishRewardedVideo(true);
    game.Frame();
    EXPECT_EQ(fever, (std::vector<bool>{true}));
    EXPECT_FALSE(Shown(boost));
    // The boost also eases the aim: the perfect zone of each target in the level takes the easier
    // radius.
    for (Cible* target : game.world->FindObjectsOfType<Cible>())
        EXPECT_FLOAT_EQ(target->m_PerfectRadius, Cible::EasierPerfectRadius);
    EXPECT_EQ(DesignEvents(game.sdk), (std::vector<std::string>{"Ads:RV:Start"}));

    // A video that ends once the race runs gives nothing: the fever set-up would stop the runner.
    game.AtLevel(2);
    game.sdk.SetRewardedVideoAvailable(true);
    boost.OnPointerClick(Tap);
    // The race starts while the video is still open, so its result arrives in GameMode, too late
    // for the boost.
    MenuScreen::Instance()->TapToStart();
    ASSERT_EQ(game.master->GameState(), GameState::GameMode);
    game.sdk.FinishRewardedVideo(true);
    game.Frame();
    // Still the single entry from the first video; a second grant would have added another.
    EXPECT_EQ(fever, (std::vector<bool>{true}));
    // The channel lives on in the registry while the handler points at a local list, so it must be
    // emptied before the test returns. This drops the other handlers on it too.
    channel->EventGeneral.Clear();
}

TEST(Offers, AWatchedAttackFreezesTheBot)
{
    OfferWorld game;
    RemoteConfigLoader::RewardedVideoConfig.activeGameModeViewRv = true;
    game.AtLevel(2);
    MenuScreen::Instance()->TapToStart();
    game.Frames(30);
    RvButtonAttackOpponent& attack = *RunScreen::Instance()->m_rvOpportunity.Get();
    // Shown directly, without the opportunity event, because this test is about what the video
    // grants.
    attack.Show();
    game.sdk.FinishRewardedVideosManually();
    attack.OnPointerClick(Tap);
    EXPECT_EQ(game.sdk.PlayingPlacement(), "RvButtonAttackOpponent");
    game.sdk.FinishRewardedVideo(true);
    game.Frame();
    EXPECT_TRUE(OpponentManager::Instance()->Racer()->IsFreeze());
    EXPECT_FALSE(Shown(attack));
}

TEST(Offers, AnOfferGoneBeforeItsVideoEndsIsNeitherCalledNorSubscribed)
{
    OfferWorld game;
    game.AtLevel(2);
    game.Lose();
    RvButonSkip* skip = LoseScreen::Instance()->m_RvButtonSkip.Get();
    game.sdk.FinishRewardedVideosManually();
    skip->OnPointerClick(Tap);
    // The count is taken after the tap, so the calls made from here on are those caused by the
    // removal.
    const size_t unsubscribed = game.sdk.Count("UnsubscribeRewardedVideoAvailability");
    // The offer goes while its video is still open. The frame after this lets the removal take
    // effect, and the pointer must not be used again.
    game.world->Destroy(&skip->GetGameObject());
    game.Frame();
    // More than one above the earlier count means at least two new calls, one for each listener.
    EXPECT_GT(game.sdk.Count("UnsubscribeRewardedVideoAvailability"), unsubscribed + 1)
        << "the offer and its look both stop listening";
    // The video's result and a change of availability both arrive with no offer left to receive
    // them; the level staying at 2 shows that no skip was granted.
    game.sdk.FinishRewardedVideo(true);
    game.sdk.SetRewardedVideoAvailable(false);
    game.Frame();
    EXPECT_EQ(PlayDataSP::control->level, 2);
}

TEST(Offers, TheLookFollowsAvailabilityEvenWhileHidden)
{
    OfferWorld game;
    game.AtLevel(2);
    RvButonSkip& skip = *LoseScreen::Instance()->m_RvButtonSkip.Get();
    auto& feedback = *skip.GetGameObject().GetComponent<RVVisualFeedback>();
    auto& background = *skip.GetGameObject().GetComponent<Platform::Image>();
    // Kept before availability changes, so the return to the normal look can be compared with it.
    const Platform::Color colour = feedback.m_InitialBackgroundColor;
    // Hidden first, so the grey and the loading icon below must come from the SDK's report alone
    // and not from being shown.
    feedback.Show(false);
    game.sdk.SetRewardedVideoAvailable(false);
    EXPECT_EQ(background.GetColor(), (Platform::Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_TRUE(feedback.m_RvIcon.Get()->m_LoadingImg.Get()->GetGameObject().ActiveSelf());
    game.sdk.SetRewardedVideoAvailable(true);
    EXPECT_EQ(background.GetColor(), colour);
    EXPECT_TRUE(feedback.m_RvIcon.Get()->m_RVIconImg.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(feedback.m_RvIcon.Get()->m_LoadingImg.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(feedback.m_ButtonAnimator.Get()->CurrentStateName(0), RVVisualFeedback::PulseState);
    // No availability call comes between, so the look has to be up to date from the report
    // received while hidden.
    feedback.Show(true);
    EXPECT_TRUE(feedback.IsShown()) << "no further report needed";
}

TEST(Offers, TheToolkitButtonTellsThePlayerNotReadyAndAsksTheSdkNothing)
{
    OfferWorld game;
    game.sdk.SetRewardedVideoAvailable(false);
    Platform::GameObject& object = Platform::GameObject::Create("SampleButton");
    auto& button = object.AddComponent<QuenloPackages::Tech::UI::RVBTN_RewardMultiplier>();
    // Clears the calls made during start-up, so the count below covers this tap alone.
    game.sdk.ClearCalls();
    button.OnPointerClick(Tap);
    EXPECT_EQ(game.sdk.Count("ShowRewardedVideo"), 0u);
    const auto& toasts = QuenloPackages::Tech::UI::ToastManager::Toasts();
    // Asserted before front() is read, since an empty list has no first entry.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front().Get()->Message(), "Not ready yet");

    game.sdk.SetRewardedVideoAvailable(true);
    button.OnPointerClick(Tap);
    // With a video ready the same tap plays it, under the full name with its namespaces, where the
    // game's own offers use the bare class name.
    EXPECT_EQ(game.sdk.PlayingPlacement(), "QuenloPackages.Tech.UI.RVBTN_RewardMultiplier");
}

TEST(Offers, TheReviveOfferAndItsRefusalFromTheirSandboxEntry)
{
    OfferWorld game;
    // The offer is created from its own template, as this test needs no lost race or screen to
    // reach it.
    Platform::GameObject* stage = Platform::Templates::Instantiate(OffersContent::ReviveSandbox);
    ASSERT_NE(stage, nullptr);
    game.Frame();
    RVBTN_Revive* revive = stage->GetComponentInChildren<RVBTN_Revive>();
    BTN_NoThanks* refusal = stage->GetComponentInChildren<BTN_NoThanks>();
    ASSERT_NE(revive, nullptr);
    ASSERT_NE(refusal, nullptr);

    // The revive offer is a toolkit video button: not ready tells the player, ready plays the
    // video under its class name, and only a watched one logs.
    game.sdk.SetRewardedVideoAvailable(false);
    revive->OnPointerClick(Tap);
    EXPECT_EQ(game.sdk.Count("ShowRewardedVideo"), 0u);
    game.sdk.SetRewardedVideoAvailable(true);
    // The closed video comes first and the watched one second, so the same button must stay usable
    // after a closed video.
    for (const bool watched : {false, true})
    {
        // A new capture per pass, so a line logged in one pass cannot count for the other.
        Platform::Log::Capture log;
        revive->OnPointerClick(Tap);
        EXPECT_EQ(game.sdk.PlayingPlacement(), "RVBTN_Revive");
        // Asserted so that a pass in which no video was playing fails here and does not look like
        // a quiet log.
        ASSERT_TRUE(game.sdk.FinishRewardedVideo(watched));
        EXPECT_EQ(log.Contains("REVIVE"), watched);
    }

    // The refusal only logs, interactable or not, and never raises its click.
    int clicked = 0;
    // A counter on the click event lets the test prove that the event is not raised, even though
    // the button is interactable.
    refusal->OnClicked.Add(Platform::Delegate<>::Entry(&clicked, [&clicked] { ++clicked; }));
    ASSERT_TRUE(refusal->button.Get()->Interactable());
    Platform::Log::Capture log;
    refusal->OnPointerClick(Tap);
    EXPECT_TRUE(log.Contains("Click on NoThanks"));
    EXPECT_EQ(clicked, 0);
}
