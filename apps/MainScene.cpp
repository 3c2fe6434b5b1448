/*
 * Builds the main scene in one constructor and plays out a won game on demand. The constructor
 * makes the online objects if asked, adds two pages below the scene's UI root, puts every menu
 * screen as a component on one shared object, and only then points the screens at each other.
 * Click handlers come after that wiring because they act through the stored pointers. WinGame is
 * the one action afterwards: it moves the stored play count on, logs the score and has the
 * rankings initialise again.
 */
#include "apps/MainScene.h"

#include "apps/PromoObjects.h"
#include "apps/ServiceObjects.h"
#include "app/ThemeManager.h"
#include "integration/Ads/AdManagerInitializer.h"
#include "integration/Attribution/MyAdjustController.h"
#include "game/HintGift.h"
#include "online/AvatarManager.h"
#include "online/NakamaController.h"
#include "online/NakamaSettings.h"
#include "online/SocketConnectionHandler.h"
#include "online/TournamentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UiText.h"
#include "save/SudokuUtility.h"
#include "screens/AvatarSelectionWindow.h"
#include "screens/LeaderboardToggleGroup.h"
#include "screens/LeaderboardWindow.h"
#include "screens/TabbedPane.h"
#include "screens/TournamentEventUI.h"
#include "screens/TournamentPopup.h"
#include "screens/TournamentUIManager.h"
#include "screens/TournamentWindow.h"

namespace sudoku {

namespace {
// Looks for live instances first, so a second scene in the same process adds no second profile
// manager or controller. The controller's check also covers the socket keeper and the tournament
// manager: with a live controller neither is made again.
void CreateOnlineObjects() {
  if (!AvatarManager::instance()) engine::GameObject::Create("AvatarManager")->AddComponent<AvatarManager>();
  if (NakamaController::Instance()) return;
  auto keeperObject = engine::GameObject::Create("SocketConnectionHandler");
  engine::GameObject::DontDestroyOnLoad(*keeperObject);
  auto& keeper = keeperObject->AddComponent<SocketConnectionHandler>();
  // The fields are filled before the controller exists, since they are moved into its constructor.
  // Both settings assets are loaded whatever isProduction says.
  NakamaController::Fields fields;
  fields.isProduction = false;
  fields.productionNakamaSettings = NakamaSettings::Load(NakamaSettings::ProductionAsset);
  fields.testNakamaSettings = NakamaSettings::Load(NakamaSettings::TestAsset);
  // shared_from_this gives a pointer of the base type. The static cast back is valid because the
  // component was made as a SocketConnectionHandler a few lines above. The controller gets shared
  // ownership, not a bare pointer.
  fields.socketConnectionHandler = std::static_pointer_cast<SocketConnectionHandler>(keeper.shared_from_this());
  engine::GameObject::Create("NakamaController")->AddComponent<NakamaController>(std::move(fields));
  engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
}
}  // namespace

MainScene::MainScene(Options options) {
  HintGift::StoreDefaultWhenAbsent();
  // Comes before the SetObjectColor calls near the end of the constructor, which colour the
  // finished screens.
  ThemeManager::LoadThemeColors();
  if (options.online) CreateOnlineObjects();
  auto& root = engine::UiNode::SceneRoot();
  menu = &root.Add<engine::UiCanvas>("MainMenu");
  auto& play = menu->Add<engine::UiNode>("PlayPage");
  auto& rankings = menu->Add<engine::UiNode>("LeaderboardPage");
  // Both pages share the canvas, so the rankings page starts inactive and the play page is the one
  // seen first.
  rankings.SetActive(false);

  // The screens live as components of this one object. The raw pointers below are only references
  // to them, and screens_ is the shared pointer that holds the object.
  screens_ = engine::GameObject::Create("MainMenuScreens");
  auto& object = *screens_;
  banner = &object.AddComponent<TournamentEventUI>(&play);
  winButton = &play.Add<engine::UiButton>("Win a game");
  profileButton = &play.Add<engine::UiButton>("Profile");
  rankingTabs = &object.AddComponent<LeaderboardToggleGroup>(&rankings);
  leaderboard = &object.AddComponent<LeaderboardWindow>(&rankings);
  tournamentWindow = &object.AddComponent<TournamentWindow>(&rankings);
  tabbedPane = &object.AddComponent<TabbedPane>(menu);
  avatarWindow = &object.AddComponent<AvatarSelectionWindow>(menu);
  popup = &object.AddComponent<TournamentPopup>(menu);
  tournamentUI = &object.AddComponent<TournamentUIManager>();

  // Reads canvases and toggles that belong to the other components, so this wiring has to stay
  // below all the AddComponent calls.
  rankingTabs->leaderboardCanvas = leaderboard->canvas;
  rankingTabs->tournamentCanvas = tournamentWindow->tournamentCanvas;
  // The two rankings share one page. Hiding the tournament canvas leaves the leaderboard as the
  // first one shown.
  tournamentWindow->tournamentCanvas->SetShown(false);
  // The position is the tab number: tab 0 shows the play page and tab 4 the rankings. Tabs 1 to 3
  // have no page here; tab 3 is SettingsTab, whose click ServiceObjects handles.
  tabbedPane->pages = {&play, nullptr, nullptr, nullptr, &rankings};
  avatarWindow->leaderboard = leaderboard;
  banner->tournamentPopup = popup;
  banner->tabbedPane = tabbedPane;
  banner->tournamentToggle = rankingTabs->toggleTournament;
  banner->avatarSelectionWindow = avatarWindow;
  tournamentUI->leaderboardTogglesParent = rankingTabs->root;
  tournamentUI->eventUI = banner;
  tournamentUI->tournamentPopup = popup;
  tournamentUI->tournamentWindow = tournamentWindow;
  leaderboard->SetObjectColor();
  tournamentWindow->SetObjectColor();
  avatarWindow->SetObjectColor();

  // The handlers capture this, so the scene must stay at its address while the subscriptions in
  // clicks_ are live.
  clicks_.push_back(winButton->onClick.Add([this] { WinGame(); }, "MainScene.WinGame"));
  clicks_.push_back(profileButton->onClick.Add([this] { avatarWindow->Show(); }, "MainScene.Profile"));
  // After a profile is saved the menu shows the leaderboard tab.
  clicks_.push_back(avatarWindow->saveButton->onClick.Add(
      [this] { tabbedPane->SelectTab(TabbedPane::LeaderboardTab, true); }, "MainScene.ShowLeaderboard"));
  // The main menu opens the leaderboard when a profile exists, the avatar window otherwise.
  // (Read from the store: while the scene loads, the profile object is not awake yet.)
  bool saved = AvatarManager::GetSelectedAvatarId() >= 0 && engine::Prefs().HasKey(AvatarManager::NICKNAME_SAVE_KEY);
  // Both the avatar id and the nickname key must be stored. An id of 0 or more without a nickname
  // still opens the window.
  if (!saved) avatarWindow->Show();
  // Needs the tab buttons, so it comes after the tabbed pane is made.
  if (options.services) services = std::make_unique<ServiceObjects>(root, tabbedPane->tabButtons, SettingsTab);
  if (options.services) promo = std::make_unique<PromoObjects>(play);
}

// Defined here, where ServiceObjects and PromoObjects are complete types; the header only declares
// them, and unique_ptr cannot delete an incomplete type.
MainScene::~MainScene() = default;

void MainScene::WinGame(int score) {
  // The won game began first: the board counts each new game, its 5th and 15th as milestones.
  const int started = engine::Prefs().GetInt(AdManagerInitializer::PlayCountKey, 0) + 1;
  // A missing key reads as 0, so the first game stores 1.
  engine::Prefs().SetInt(AdManagerInitializer::PlayCountKey, started);
  engine::Prefs().Save();
  using Milestone = MyAdjustController::SudokuAdjustEventToken;
  // Compared for equality, so a milestone goes out only on the call that reaches it: a count of 5
  // sends the first, a count of 6 sends nothing.
  if (started == 5) MyAdjustController::TrackSudokuAdjustEvent(Milestone::adjustEventPlay5);
  if (started == 15) MyAdjustController::TrackSudokuAdjustEvent(Milestone::adjustEventPlay15);
  SudokuUtility::LogScoreAsync(score);
  leaderboard->Initialize();
  // There may be no manager, as in a scene made with online set to false.
  if (auto* manager = TournamentManager::instance()) manager->Initialize();
}

}  // namespace sudoku
