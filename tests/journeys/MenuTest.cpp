/*
 * Drives the game's menus through a simulated player and compares what the screens show with the
 * game's own records. The main fixture logs in as a guest and waits for the home screen; its tests
 * then tap items by name, let time pass with waits, and reach straight into the game's singletons
 * to arrange coins, counts or offers. The fixture's helpers pause after a tap, swipe or step back,
 * so a test can read the screen at once. A second fixture, run at two screen heights, checks that
 * the home header's items do not overlap.
 */
#include <QQuickItem>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/UIManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/friends/FriendOnlineView.h"
#include "game/friends/RoomSelectionChallenge.h"
#include "game/online/room/NetworkManager.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/menu/BottomButtonAnimation.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/menu/TopbarView.h"
#include "game/screens/profile/PlayerProfileView.h"
#include "game/screens/rooms/RoomSelection.h"
#include "game/screens/rooms/Scroller.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/rewards/CoinLerpAnimation.h"
#include "game/shop/rewards/CommonCoinsAndGemRewardAnimation.h"
#include "player/MatchPlay.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game::screens {
namespace {

using core::CommonUIManager;
using core::GameManager;
using core::UIManager;
using testing::HasSubstr;

// Looks the manager up on each call and dereferences it unchecked, so it needs a running game. Do
// not keep the reference across a restart.
core::DataManager& Data() {
    return *core::DataManager::Instance;
}

core::ZaridePlayerData& Record() {
    return Data().zaridePlayerData;
}

// The id serves directly as the position, and tests compare it with the scroller's room number, so
// both must count from 0.
const core::RoomModel& Room(int id) {
    return *core::RoomManager::Instance->rooms.at(id);
}

int CurrentTab() {
    return UIManager::Instance->panelMainView->bottomBar->CurrentIndex();
}

int CurrentRoom() {
    return UIManager::Instance->panelRoomSelectionView->scroller->CurrentRoom();
}

size_t Keys() {
    return economy::InventoryManager::Instance->keyInventoryInfo.keys.size();
}

// A new game for each test. The sums below take 1500 coins as the guest's starting balance.
class Menu : public testing::Test {
protected:
    void SetUp() override {
        support::SkipFirstTimeGuidance();
        player.TapWhenReady("buttonGuest");
        AwaitScreen("HomeView");
    }

    /// Also closes an offer that has opened over the screen.
    void AwaitScreen(std::string_view name) {
        player.Until(name);
        player.UntilGone("LoadingPercentage");
        // Gives an offer time to open, so that the check below finds it.
        player.Wait(1);
        // The settings button is the probe: if it takes no tap, something lies over the screen.
        // One step back is made, so of two stacked covers one would remain.
        if (!player.CanTap("buttonSettings")) Back();
    }

    // The pause lets the tap's effect settle. Tests that must catch a transition halfway call
    // player.Tap instead.
    void Tap(std::string_view name) {
        player.TapWhenReady(name);
        player.Wait(0.6);
    }

    void Back() {
        player.Back();
        player.Wait(0.6);
    }

    // A negative distance moves the finger left: -600 goes from x 840 to x 240. The path is
    // centred on 540, where the centred card stands.
    void Swipe(float distance) {
        player.Drag({540 - distance / 2, 1000}, {540 + distance / 2, 1000});
        player.Wait(0.8);
    }

    // Cards repeat the same item names, and the number picks one: with room 2 centred this gives
    // "buttonPlayRoom#2". Ask again after the cards have moved.
    static std::string OnCentredCard(std::string_view name) { return fmt::format("{}#{}", name, CurrentRoom()); }

    // Steps only towards lower rooms. If the rooms open on a card below the wanted one, the loop
    // does nothing and that lower room is searched instead, so the balance must reach the wanted
    // room.
    void Search(std::string_view modeButton, int room) {
        Tap(modeButton);
        while (CurrentRoom() > room) Tap("buttonPreviousRoom");
        Tap(OnCentredCard("buttonPlayRoom"));
    }

    void AwaitMatch() {
        player.WaitUntil([this] { return player.CanTap("buttonPause"); }, "the match", 60);
    }

    support::Player player;
};

// Back from the clan tab leads home and not to the shop visited before it; from home it asks about
// quitting, and once more withdraws the question.
TEST_F(Menu, TheBackKeyTakesOneStepAtATime) {
    Swipe(-600);
    EXPECT_EQ(CurrentTab(), MainView::kShopTab);
    Tap("tabClan");
    EXPECT_TRUE(player.CanTap("buttonLikeUs"));
    Back();
    EXPECT_TRUE(player.CanTap("buttonCarrom"));
    Back();
    EXPECT_TRUE(player.Sees("QuitView"));
    Back();
    EXPECT_FALSE(player.Sees("QuitView"));

    Search("buttonDiscPool", 0);
    ASSERT_TRUE(player.Sees("Matchmaking1v1"));
    Back();
    EXPECT_TRUE(player.Sees("RoomSelection"));
    Back();
    EXPECT_TRUE(player.CanTap("buttonCarrom"));

    // The search that was left costs nothing and starts nothing.
    player.Wait(12);
    EXPECT_TRUE(player.CanTap("buttonCarrom"));
    // Still the full starting balance, because the fee is booked when a match begins and not when
    // a search does.
    EXPECT_EQ(Record().coins, 1500);
    EXPECT_EQ(GameManager::Instance->gameState, core::GameState::NONE);
}

TEST_F(Menu, ABadgeWaitsForTheMenuAndGoesWhenItsTabIsOpened) {
    const auto isBadged = [] {
        return std::get<bool>(UIManager::Instance->gameObject.Find("tabEquipment").Item().Get("prompts"));
    };
    Tap("buttonCarrom");
    // Set while the rooms are open, so the badge has to last until the tabs are back in view.
    MainView::SetPanelPrompt(MainView::kEquipmentTab);
    Tap("buttonAddCoins");
    EXPECT_FALSE(player.Sees("RoomSelection"));
    EXPECT_EQ(CurrentTab(), MainView::kShopTab);
    EXPECT_TRUE(isBadged());
    Tap("tabEquipment");
    EXPECT_FALSE(isBadged());
}

TEST_F(Menu, RoomsOpenOnTheDearestAffordableAndMoveOneCardAtATime) {
    // One coin short of room 3's fee, which makes room 2 the dearest within reach.
    Record().coins = Room(3).entryCoins - 1;
    Tap("buttonCarrom");
    EXPECT_EQ(CurrentRoom(), 2);
    // Too short a drag to turn the card. The 900 below is far longer, yet must move by one card,
    // from 2 to 3.
    Swipe(-60);
    EXPECT_EQ(CurrentRoom(), 2);
    Swipe(-900);
    EXPECT_EQ(CurrentRoom(), 3);
    EXPECT_NEAR(player.CenterOf(OnCentredCard("buttonPlayRoom")).x, 540, 1);

    // Only the centred card offers its information: the neighbours' at the screen's edges take no tap.
    EXPECT_FALSE(player.Sees("buttonRoomInfo#1"));
    Tap("buttonRoomInfo");
    // The information lies over the cards. If the drag reached them, it would pull towards room 2.
    Swipe(400);
    EXPECT_EQ(CurrentRoom(), 3);
    Tap("buttonClose");

    // Room 3 still costs one coin more than the record holds, so a message must come in place of
    // the search.
    Tap(OnCentredCard("buttonPlayRoom"));
    EXPECT_TRUE(player.Reads("Not Enough Coins"));
    EXPECT_FALSE(player.Sees("Matchmaking1v1"));
}

TEST_F(Menu, LeavingTheRoomsEndsTheirMoveAndTheirProbe) {
    Tap("buttonCarrom");
    // The plain tap and three steps leave the card in mid-move when the rooms are left.
    player.Tap("buttonPreviousRoom");
    player.Step(3);
    Back();
    EXPECT_FALSE(UIManager::Instance->panelRoomSelectionView->scroller->IsMoving());

    Tap("buttonCarrom");
    // Pressed without the helper's pause, which would let the probe's answer arrive before the
    // view is hidden.
    player.Press(player.CenterOf(OnCentredCard("buttonPlayRoom")));
    player.Release();
    ASSERT_TRUE(player.Sees("OnlineProcessView"));
    // The test clock would deliver the answer before a key press, so this is what the key does.
    UIManager::Instance->panelRoomSelectionView->HideView();
    UIManager::Instance->panelMainView->ShowView();
    // Time for the answer to come in. It must not open a search over the menu.
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("buttonCarrom"));
    EXPECT_FALSE(player.Sees("Matchmaking1v1"));
}

TEST_F(Menu, AStakedWinIsPaidAndLeadsBackToItsRooms) {
    const core::RoomModel& room = Room(1);
    Search("buttonDiscPool", room.roomId);
    player.Until("textPlayerName#1");
    // The pot is the room's winnings, and two players put in half each.
    EXPECT_EQ(player.TextOf("textPlayerBetAmount#1"), std::to_string(room.winCoins / 2));
    // An opponent has been found, so this step back must not call the match off.
    player.Back();
    player.Wait(3.3);
    EXPECT_EQ(player.TextOf("textWalletCoins"), std::to_string(1500 - room.entryCoins));
    EXPECT_EQ(player.TextOf("textPot"), std::to_string(room.winCoins));
    // The wallet on screen already shows the fee as gone, while the record keeps it until the
    // match has begun.
    EXPECT_EQ(Record().coins, 1500);

    AwaitMatch();
    EXPECT_EQ(Record().coins, 1500 - room.entryCoins);
    GameManager::Instance->ForceWin();
    player.TapWhenReady("buttonHome");
    AwaitScreen("RoomSelection");
    EXPECT_EQ(player.TextOf("textGameMode"), "POOL DISK");
    EXPECT_EQ(player.TextOf("textCoins"), std::to_string(1500 - room.entryCoins + room.winCoins));
    // Compared as one tuple, so a failure prints the wins, the experience and the keys together.
    EXPECT_EQ(std::tuple(Record().totalWin, Record().totalxp, Keys()), std::tuple(1, room.winXP, size_t{1}));
}

TEST_F(Menu, ARealSearchCanBeLeftAndOneThatFindsNobodyEndsWithAnInventedOpponent) {
    // With no games played the search would go straight to an invented opponent and never join the
    // network.
    Record().totalGames = 5;
    Search("buttonCarrom", 0);
    EXPECT_TRUE(online::NetworkManager::Instance->network->isJoining);
    Back();
    EXPECT_FALSE(online::NetworkManager::Instance->network->isJoining);

    // Stepping back from the search led to the rooms, so the card's button is at hand without
    // choosing the mode again.
    Tap(OnCentredCard("buttonPlayRoom"));
    AwaitMatch();
    EXPECT_TRUE(GameManager::Instance->IsFakeOnlineGame());
}

TEST_F(Menu, AQueuedOfferComesBeforeTheRatingRequestWhichComesOnce) {
    // Wins one match from room 0 and tells whether the rating request came up on the return. It
    // leaves the count at 0 and room 0 centred, so that it can be called again.
    const auto winAndGoHome = [this] {
        Tap("buttonPlayRoom#0");
        AwaitMatch();
        // Counted only now, since a beginner's search goes straight to an invented opponent.
        Record().totalGames = 30;
        GameManager::Instance->ForceWin();
        player.TapWhenReady("buttonHome");
        // AwaitScreen would step back from whatever covers the rooms, and the request would be
        // gone before it was looked for.
        player.Until("RoomSelection");
        const bool asks = player.Sees("RateUsView");
        AwaitScreen("RoomSelection");
        // Back to a beginner's count, so that the next search is short again.
        Record().totalGames = 0;
        while (CurrentRoom() > 0) Tap("buttonPreviousRoom");
        return asks;
    };
    Tap("buttonCarrom");
    while (CurrentRoom() > 0) Tap("buttonPreviousRoom");

    // One character is used up by the return: "01" must become "0", and the rating request must
    // stay away that time.
    Data().PackStates = "01";
    EXPECT_FALSE(winAndGoHome());
    EXPECT_EQ(Data().PackStates.Get(), "0");
    Data().PackStates = "";
    Data().CanShowStarterPack = true;
    EXPECT_TRUE(winAndGoHome());
    // The game count is the same as in the round before, so it is the request already made that
    // keeps this one away.
    EXPECT_FALSE(winAndGoHome());
}

TEST_F(Menu, LeavingTwoAgainstTwoFromThePauseBooksOneLoss) {
    Search("button2v2", 0);
    // Numbers start at 0, so this is the fourth name and the table is full.
    player.Until("textPlayerName#3");
    player.Wait(3.3);
    // The winnings are per player and a side has two, hence twice the room's figure.
    EXPECT_EQ(player.TextOf("textPot"), std::to_string(2 * Room(0).winCoins2v2));
    AwaitMatch();
    Tap("buttonPause");
    Tap("buttonLeave");
    Tap("buttonQuit");
    AwaitScreen("HomeView");
    // A match still on record would be resumed or booked again by this start; the figures below
    // allow one game, no win and one fee.
    player.Restart();
    AwaitScreen("HomeView");
    EXPECT_EQ(std::tuple(Record().totalGames, Record().totalWin, Record().coins),
              std::tuple(1, 0, 1500 - Room(0).entryCoins2v2));
}

TEST_F(Menu, AnInterruptedMatchIsResumedAndAWinCutShortIsBookedOnce) {
    Search("buttonFreeStyle", 0);
    AwaitMatch();
    ASSERT_TRUE(support::WaitForOwnTurn(player));
    player.Restart();
    AwaitMatch();
    EXPECT_EQ(GameManager::Instance->currentCarromGame->carromGame, core::CarromGame::FREE_STYLE);

    GameManager::Instance->ForceWin();
    // Long enough for the win to register, but nobody has gone home from the result.
    player.Wait(1);
    // The first start must show the win as booked, and the second must not add another.
    for (int start = 0; start < 2; ++start) {
        player.KillAndRestart();
        AwaitScreen("HomeView");
        EXPECT_EQ(std::tuple(Record().totalGames, Record().totalWin, Record().coins),
                  std::tuple(1, 1, 1500 - Room(0).entryCoins + Room(0).winCoins));
    }
}

TEST_F(Menu, TheMatchAfterTheTutorialCannotBeLeftAndGivesTheFirstTurn) {
    // These two values and the scene load put the game where the end of the tutorial would leave
    // it.
    GameManager::Instance->isFromTutorialScene = true;
    Data().TutorialState = 1;
    GameManager::Instance->LoadUIScene();
    player.Until("Matchmaking1v1");
    // Elsewhere a step back leaves the search. Here it must do nothing, and the match must still
    // come.
    Back();
    AwaitMatch();
    EXPECT_EQ(GameManager::Instance->currentCarromGame->carromGame, core::CarromGame::DISC_POOL);
    EXPECT_EQ(Record().coins, 1500 - Room(0).entryCoins);
    // The short limit is the check: the opponent's turn must not come first.
    EXPECT_TRUE(support::WaitForOwnTurn(player, 5));
}

TEST_F(Menu, LanguageAndSoundSurviveARestart) {
    Tap("buttonSettings");
    Tap("buttonSound");
    EXPECT_TRUE(player.Reads("Off"));
    // The first pair is spelled out because the bare braces after it take their type from it.
    for (const auto& [button, fee] : {std::pair{"buttonHindi", "प्रवेश शुल्क"}, {"buttonArabic", "رسوم الدخول"}}) {
        Tap("buttonLanguage");
        Tap(button);
        player.UntilGone("SettingsView");
        AwaitScreen("HomeView");
        Tap("buttonCarrom");
        // The words are translated, but the fee must keep the digits 100 in both languages.
        EXPECT_THAT(player.TextOf("textEntryCoins"), testing::AllOf(HasSubstr(fee), HasSubstr("100")));
        // The next round begins from open settings.
        Tap("buttonSettings");
    }
    player.Restart();
    AwaitScreen("HomeView");
    EXPECT_TRUE(player.Reads("المتجر"));
    EXPECT_FALSE(Data().Sound);
}

TEST_F(Menu, LoggingOutForgetsTheAccount) {
    Tap("buttonSettings");
    EXPECT_EQ(player.TextOf("textUserId"), Data().playerData._id);
    EXPECT_FALSE(player.Sees("buttonLogout"));
    Back();
    // A guest is offered no logout. With this id set, the settings opened anew must offer it.
    Data().AppleUserId = "someone";
    Tap("buttonSettings");
    Tap("buttonLogout");
    player.Until("LoginView");
    EXPECT_FALSE(player.Sees("MainView") || player.Sees("TopbarView") || player.Sees("SettingsView"));
    // Joined, the two strings are empty only if both were cleared.
    EXPECT_EQ(Data().VavaduZozududID.Get() + Data().InventoryString.Get(), "");
}

TEST_F(Menu, TheAccountLinkAsksOverTheMenuWithNoLoadingBarAndThenLinks) {
    Tap("buttonSettings");
    const auto openSheet = [this] {
        Tap("buttonLinkSocial");
        player.Until("SocialSignInView");
        EXPECT_FALSE(player.Reads("Loading...")) << "the player, not the game, is to act";
        EXPECT_TRUE(player.CanTap("fieldName"));
    };
    openSheet();
    // The path limits the name to the sheet, since other views have a button of that name.
    Tap("SocialSignInView/buttonClose");
    player.UntilGone("LoadingPercentage");
    Tap("buttonOK");
    core::LoadingPercentage::Shared().StartLoadAnimation();
    player.Step();
    EXPECT_TRUE(player.Reads("Loading...")) << "a closed sheet leaves the bar to be seen again";
    // Hidden again because openSheet() fails when the loading text can be read.
    core::LoadingPercentage::Shared().HideView();
    player.Step();

    openSheet();
    Tap("fieldName");
    player.Type("Asha");
    Tap("fieldPassword");
    player.Type("a long secret");
    Tap("buttonCreateAccount");
    player.WaitUntil([] { return Data().playerData.loginType == core::LoginType::FB; }, "the link");
    player.UntilGone("LoadingPercentage");
    EXPECT_FALSE(player.Sees("SocialSignInView"));
}

TEST_F(Menu, TheFriendOnlineToastHidesNothingOfTheChallengeRoomsNorTheWayBack) {
    services::ZarideFacebookFriend pal{.FacebookID = "pal", .FacebookName = "Priyanka Raghunathan"};
    core::UserHandler::Instance->facebookFriends.push_back(pal);
    core::UserHandler::Instance->friendIds.push_back(pal.FacebookID);
    UIManager::Instance->ResetAllPanels();
    friends::RoomSelectionChallenge& rooms = *UIManager::Instance->panelRoomSelectionChallengeView;
    rooms.ShowView(pal);
    player.Wait(1);
    CommonUIManager::Instance->panelFriendOnlineView->ShowView(pal.FacebookID);
    player.Wait(0.6);
    ASSERT_TRUE(player.CanTap("FriendOnlineView/buttonChallenge"));

    // Where each thing is drawn on the canvas, of those that are shown on it.
    QQuickItem& canvas = player.App().canvas.Root();
    // Maps bounds into the canvas's coordinates, so that items from different views can be
    // compared. isVisible() is also false under a hidden parent, and cards wholly beyond the edge
    // are dropped.
    const auto placesOf = [&canvas](const QObject& parent, const char* name) {
        std::vector<QRectF> places;
        for (const QQuickItem* item : parent.findChildren<QQuickItem*>(name)) {
            const QRectF place = item->mapRectToItem(&canvas, item->boundingRect());
            if (item->isVisible() && place.intersects(canvas.boundingRect())) places.push_back(place);
        }
        return places;
    };
    const QObject& toastView = *canvas.findChild<QQuickItem*>("FriendOnlineView");
    const QObject& roomsView = *canvas.findChild<QQuickItem*>("RoomSelectionChallenge");
    const std::vector<QRectF> toast = placesOf(toastView, "objectContent");
    // Must stop the test here, because front() is used below.
    ASSERT_EQ(toast.size(), 1U);
    for (const char* name : {"buttonBack", "textWinCoins", "textEntryCoins", "buttonPlayRoom", "textPlayersOnline"}) {
        const std::vector<QRectF> places = placesOf(roomsView, name);
        // A name that matched nothing would otherwise pass, having no place to compare.
        EXPECT_FALSE(places.empty()) << name;
        for (const QRectF& place : places)
            EXPECT_FALSE(place.intersects(toast.front())) << name << " lies under the toast";
    }
}

TEST_F(Menu, TheChallengeRoomsStayOnTheSwipedRoomWhenTheModeChanges) {
    // Every room is affordable, so the cards open on the last.
    Record().coins = 100'000'000;
    UIManager::Instance->ResetAllPanels();
    UIManager::Instance->panelRoomSelectionChallengeView->ShowView({.FacebookID = "pal", .FacebookName = "Pal"});
    player.Wait(1);
    const auto card = [](std::string_view name, size_t room) {
        return fmt::format("RoomSelectionChallenge/{}#{}", name, room);
    };
    // Finds the centred card by where its button is drawn, since CurrentRoom() asks the scroller
    // of the ordinary rooms. Gives -1 when no button lies within 1 of x 540, as in mid-move.
    const auto centred = [&] {
        for (size_t room = 0; room < core::RoomManager::Instance->rooms.size(); ++room) {
            if (std::abs(player.CenterOf(card("buttonPlayRoom", room)).x - 540) < 1) return int(room);
        }
        return -1;
    };
    const int last = int(core::RoomManager::Instance->rooms.size()) - 1;
    ASSERT_EQ(centred(), last);
    Tap("buttonPreviousRoom");
    ASSERT_EQ(centred(), last - 1);

    Tap("button2v2");
    EXPECT_EQ(centred(), last - 1);
    // The card stays while its fee changes to that of the new mode.
    EXPECT_THAT(player.TextOf(card("textEntryCoins", last - 1)),
                HasSubstr(std::to_string(Room(last - 1).entryCoins2v2)));
    Tap("buttonCarrom");
    EXPECT_EQ(centred(), last - 1);
    EXPECT_THAT(player.TextOf(card("textEntryCoins", last - 1)), HasSubstr(std::to_string(Room(last - 1).entryCoins)));
}

TEST_F(Menu, AProfileWithImpossibleItemsShowsTheDefaults) {
    // Neither index nor level is one the catalogue can hold, so the view must fall back without
    // reading out of range.
    core::PlayerProfile card{.strikerIndex = 999, .strikerLevel = std::numeric_limits<int>::max(), .puckIndex = -4};
    card.zaridePlayerData.xpLevel = 100000;
    card.zaridePlayerData.totalGames = 3;
    card.zaridePlayerData.totalWin = 2;
    CommonUIManager::Instance->panelPlayerProfileView->ShowView(card);
    player.Wait(0.5);

    const auto& striker = economy::StrikerAndPucksManager::Instance->strikerData.GetStriker(0);
    EXPECT_EQ(player.TextOf("strikerCard/itemName"), striker.name);
    // The bar is filled in tenths: a power of 4 would give 0.4.
    EXPECT_FLOAT_EQ(Image(CommonUIManager::Instance->gameObject.Find("statBar")).GetFill(),
                    float(striker.finalStats.ValueOf(core::StateType::POWER)) / 10);
    EXPECT_TRUE(player.Reads("66.67%"));
    // The level lies past the end of the table, so its last entry supplies the target.
    EXPECT_EQ(player.TextOf("textXp"), fmt::format("0/{}", Data().xpData.experienceDetails.back().experience));
}

TEST_F(Menu, AWinRateInHindiSaysPerCentInWords) {
    Tap("buttonSettings");
    Tap("buttonLanguage");
    Tap("buttonHindi");
    player.UntilGone("SettingsView");
    AwaitScreen("HomeView");
    core::PlayerProfile card;
    card.zaridePlayerData.totalGames = 3;
    card.zaridePlayerData.totalWin = 2;
    CommonUIManager::Instance->panelPlayerProfileView->ShowView(card);
    player.Wait(0.5);
    EXPECT_THAT(player.TextOf("textGamesWonPercentage"), HasSubstr("66.67 प्रतिशत"));
}

TEST_F(Menu, TheBackKeyLeavesTheHomeAloneWhileAMessageIsUpOverAClosedPopup) {
    // The store's sheet closes under the message that the purchase went through.
    services::IAPManager::Instance->OnItemPurchase(services::IAPManager::kFirstCoinsIndex);
    Tap("buttonBuy");
    player.Until("PopupSingleButton");
    // From here the message alone is up, with the sheet beneath it closed.
    player.UntilGone("TestStoreSheet");
    Back();
    EXPECT_FALSE(player.Sees("QuitView"));
    EXPECT_EQ(CurrentTab(), MainView::kHomeTab);

    // With the message gone the same key asks about quitting, which shows that the message had
    // held it back.
    Tap("buttonOK");
    Back();
    EXPECT_TRUE(player.Sees("QuitView"));
}

TEST_F(Menu, RewardCountersEndExactly) {
    // The last two numbers add up to 1.5, so the count has not begun at 0.4 and is over at 1.7.
    // The target is more than a float can hold exactly: it would come out as 123456792.
    UIManager::Instance->panelTopbarView->textCoinLerpAnimation->SetNumbers(100, 123456789, 1, 0.5f);
    player.Wait(0.4);
    EXPECT_EQ(player.TextOf("textCoins"), "100");
    player.Wait(1.3);
    EXPECT_EQ(player.TextOf("textCoins"), "123456789");

    CommonUIManager::Instance->panelCommonCoinsAndGemRewardAnimation->ShowView(true, 45, {300, 1800});
    EXPECT_EQ(player.TextOf("countText"), "x45");
    player.TapWhenReady("buttonClaimCurrency");
    player.WaitUntil([this] { return player.TextOf("countText") == "x0"; }, "the count");
    player.UntilGone("CommonCoinsAndGemRewardAnimation");
}

// The home screen's header at 16:9 and at a taller screen, where the rows take a share of the room.
class HomeHeader : public testing::TestWithParam<int> {
protected:
    // GetParam() is static and already set when the fixture is built, so it can serve the
    // initialiser of player.
    static support::PlayerOptions OnThisScreen() {
        support::PlayerOptions options;
        options.game.width = 1080;
        options.game.height = GetParam();
        return options;
    }

    support::Player player{OnThisScreen()};
};

TEST_P(HomeHeader, TheOffersLeaveTheMedallionWholeAndEveryButtonClear) {
    support::EnterAsReturningGuest(player);
    Data().CanShowStarterPack = true;
    // The flag is set first, so that the scene is built with the offer in it.
    GameManager::Instance->LoadUIScene();
    support::AwaitHome(player);
    player.Wait(1);

    const std::vector<std::string_view> offers{"starterPackSlot", "flipperButton"};
    const std::vector<std::string_view> others{"flourishLeft",    "flourishRight",  "medallion",   "wordmark",
                                               "skillShotButton", "freeRewardSlot", "buttonCarrom"};
    // Checked first, as an ornament that is not shown could not prove any clearance.
    for (const std::string_view arm : {"flourishLeft", "flourishRight"}) EXPECT_TRUE(player.Sees(arm)) << arm;
    for (const std::string_view offer : offers) {
        ASSERT_TRUE(player.CanTap(offer)) << offer;
        for (const std::string_view other : others)
            EXPECT_FALSE(support::Overlap(player.PlaceOf(offer), player.PlaceOf(other))) << offer << " and " << other;
    }
    EXPECT_FALSE(support::Overlap(player.PlaceOf(offers[0]), player.PlaceOf(offers[1])));
}

INSTANTIATE_TEST_SUITE_P(BothShapes, HomeHeader, testing::Values(1920, 2520),
                         [](const auto& info) { return "1080x" + std::to_string(info.param); });

}  // namespace
}  // namespace game::screens
