#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "shell/Settings.h"
#include "stage/Clip.h"

namespace game {

class Screen;
class LanguageScreen;
class RulesScreen;
class CategoryScreen;
class PlayersScreen;
class RoundScreen;
class ResultsScreen;

struct PlayerRecord {
    stage::DisplayObject* clip = nullptr;  // the player's row in the players list
    std::string txtNames;
    int32_t score = 0;
};

using PromptList = std::vector<std::string>;

// The one game object: all game state in plain fields, one screen per frame.
class GameClip : public stage::Clip {
public:
    enum Frame : int { kStartup = 1, kLanguage, kRules, kCategory, kPlayers, kRound, kResults };
    static constexpr double kStageWidth = 1080;
    static constexpr double kStageHeight = 1920;
    // The tall layout puts controls above and below the stage: its area is what a phone of
    // 9 by 20 shows of the stage's plane.
    static constexpr stage::Rect kTallArea{0, -240, kStageWidth, kStageHeight + 480};

    GameClip(platform::Platform& device, const shell::Settings& settings);
    ~GameClip() override;

    platform::Platform& device;
    const shell::Settings& settings;

    // Shared state.
    int32_t timeTest = 0;
    int32_t lang = 0;
    int32_t flagIphoneX = 0;
    // The category switches 1 to 8 (index 0 unused); 1 on, 0 off.
    std::array<int32_t, 9> onOffMenu{};
    std::vector<PlayerRecord> arrayPlayers;
    std::vector<std::string> arrayNamePlayers;
    int32_t roundScore = 0;
    int32_t nowRound = 0;
    PromptList arrayBasic, arrayBig, arrayMusic, arrayKids, arrayAdult, arrayFun, arraySchool, arrayNature;
    PromptList nowArray;
    int32_t clickCheck = 0;
    int32_t maxScroolPlayers = 0;
    platform::LocalDateTime dateNowPhone{};
    std::string langStr;
    // How many times the names and the deck have been loaded in this launch.
    int initLangRuns = 0;

    // The category list of a category number, 1 to 8.
    PromptList& categoryList(int number);

    // Start-up and language loading.
    void startupStep();
    void getXMLqv();
    void getXMLqvTest();
    void onIOErrorgetXMLqv();
    void initLang();

    // Deck builders, one per language.
    void initEng();
    void initRus();
    void initGer();
    void initFra();
    void initEsp();
    void initPor();
    void initIta();

    void showScreen(Frame f) { gotoAndStop(f); }

    LanguageScreen& languageScreen() { return *language_; }
    RulesScreen& rulesScreen() { return *rules_; }
    CategoryScreen& categoryScreen() { return *category_; }
    PlayersScreen& playersScreen() { return *players_; }
    RoundScreen& roundScreen() { return *round_; }
    ResultsScreen& resultsScreen() { return *results_; }

    // Builds the screens; called once the clip stands on the stage.
    void build();

private:
    void processTaskDocument(const platform::HttpAnswer& a);
    void processFlagDocument(const platform::HttpAnswer& a);
    std::unique_ptr<LanguageScreen> language_;
    std::unique_ptr<RulesScreen> rules_;
    std::unique_ptr<CategoryScreen> category_;
    std::unique_ptr<PlayersScreen> players_;
    std::unique_ptr<RoundScreen> round_;
    std::unique_ptr<ResultsScreen> results_;
};

}  // namespace game
