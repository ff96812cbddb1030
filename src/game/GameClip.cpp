/*
 * Holds the state the screens share and takes the game from launch to the language screen. The
 * first frame resets that state, asks the server for two documents, detects the language and lets
 * the clip play on. Later the flag document's answer, or a failure of either request, loads the
 * player names and the deck for the current language. build has to run before the clip leaves
 * frame 1, because the other frames' scripts and the screens they call are made there.
 */
#include "game/GameClip.h"

#include "game/CategoryScreen.h"
#include "game/LanguageScreen.h"
#include "game/PlayersScreen.h"
#include "game/ResultsScreen.h"
#include "game/RoundScreen.h"
#include "game/RulesScreen.h"
#include "shell/Device.h"
#include "shell/FlagDocument.h"
#include "stage/Stage.h"

namespace game {

namespace {
const char* const kTaskPath = "/gamemobile/vexilo/tasks.xml";
const char* const kFlagPath = "/gamemobile/_android/vexilo/get4.xml";
}  // namespace

GameClip::GameClip(platform::Platform& d, const shell::Settings& s)
    : stage::Clip("gameClip", kResults), device(d), settings(s) {
    setFrameScript(kStartup, [this] { startupStep(); });
}

// Defined here because the header only forward-declares the screens, and the unique_ptr members
// need the complete types to delete them.
GameClip::~GameClip() = default;

// The screens are made once and kept, and a frame's script only calls setup on its own screen. So
// setup has to reset whatever must not carry over from an earlier visit.
void GameClip::build() {
    language_ = std::make_unique<LanguageScreen>(*this);
    rules_ = std::make_unique<RulesScreen>(*this);
    category_ = std::make_unique<CategoryScreen>(*this);
    players_ = std::make_unique<PlayersScreen>(*this);
    round_ = std::make_unique<RoundScreen>(*this);
    results_ = std::make_unique<ResultsScreen>(*this);
    setFrameScript(kLanguage, [this] { language_->setup(); });
    setFrameScript(kRules, [this] { rules_->setup(); });
    setFrameScript(kCategory, [this] { category_->setup(); });
    setFrameScript(kPlayers, [this] { players_->setup(); });
    setFrameScript(kRound, [this] { round_->setup(); });
    setFrameScript(kResults, [this] { results_->setup(); });
}

// The numbers are the same as the slots of onOffMenu. Number 8 shares the default with every
// number outside 1 to 7, so a wrong number yields arrayNature, not an error.
PromptList& GameClip::categoryList(int number) {
    switch (number) {
        case 1: return arrayBasic;
        case 2: return arrayBig;
        case 3: return arrayMusic;
        case 4: return arrayKids;
        case 5: return arrayAdult;
        case 6: return arrayFun;
        case 7: return arraySchool;
        default: return arrayNature;
    }
}

void GameClip::startupStep() {
    timeTest = 0;
    dateNowPhone = device.localDateTime();
    device.log("dateNowPhone.month: " + std::to_string(dateNowPhone.month));
    if (shell::inTestDateWindow(dateNowPhone)) {
        timeTest = 1;
        device.log("timeTest: " + std::to_string(timeTest));
    }
    // The answers are expected after this step has ended: the lines below clear the names and
    // lists and set lang, so a deck loaded during these calls would be wiped again.
    getXMLqv();
    getXMLqvTest();
    // Slot 0 is unused; only category 1, arrayBasic, starts on, so there is a category to draw
    // from at once.
    onOffMenu = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    arrayPlayers.clear();
    arrayNamePlayers.clear();
    roundScore = 15;
    nowRound = 0;
    for (int n = 1; n <= 8; ++n) categoryList(n).clear();
    nowArray.clear();
    flagIphoneX = shell::isTallScreen(device.screenWidth(), device.screenHeight()) ? 1 : 0;
    if (flagIphoneX == 1)
        if (stage::Stage* s = stage()) s->setArea(kTallArea);
    shell::DetectedLanguage detected = shell::detectLanguage(device.preferredLanguages());
    langStr = detected.langStr;
    lang = 0;
    lang = detected.lang;
    // On to the language screen at the next frame tick.
    play();
}

void GameClip::getXMLqv() {
    device.httpGet(settings.server + kTaskPath, [this](const platform::HttpAnswer& a) { processTaskDocument(a); });
}

void GameClip::getXMLqvTest() {
    device.httpGet(settings.server + kFlagPath, [this](const platform::HttpAnswer& a) { processFlagDocument(a); });
}

void GameClip::processTaskDocument(const platform::HttpAnswer& a) {
    if (!a.ok) {
        onIOErrorgetXMLqv();
        return;
    }
    // The task document is only logged; the prompts come from the deck builders.
    device.log("файл с заданиями подгружен: " + a.body);
}

void GameClip::processFlagDocument(const platform::HttpAnswer& a) {
    if (!a.ok) {
        onIOErrorgetXMLqv();
        return;
    }
    std::optional<std::string> root = shell::flagRootValue(a.body);
    if (!root) return;
    device.log("файл GET подгружен: " + *root);
    // Replaces the value that the date check gave timeTest at start-up.
    timeTest = shell::flagNumber(*root);
    initLang();
}

void GameClip::onIOErrorgetXMLqv() {
    device.log("Ошибка XML на телефоне");
    // The names and the deck need no server, so a failed request still loads them. Both requests
    // end here on failure, so with no connection initLang runs twice in one launch.
    initLang();
}

namespace {
// Rows are indexed by lang, in the order of the switch in initLang: English, Russian, German,
// French, Spanish, Portuguese, Italian. A new language needs a row here, a case there and a wider
// range check.
const char* const kNames[7][10] = {
    {"Samurai", "Wild Turtle", "Raging Pony", "Bee", "Brave Kangaroo", "Dinosaur", "Cowboy", "Ninja", "Elf",
     "Mountain Duck"},
    {"Бородач", "Помидорчик", "Ромашка", "Смелый енот", "Яростный пони", "Пчелка", "Хитрый еж", "Гордая уточка",
     "Ленивый чемпион", "Ниндзя"},
    {"Der Spielplatzschelm", "Kartenspielkönig", "Kleiner Genießer", "Fräulein Spaßvogel", "Herr Listig",
     "Mutiger Denker", "Würfelmeister", "Spielkapitän", "Rätselmeister", "Fräulein Wunderbar"},
    {"Le Chat Farceur", "Roi des Cartes", "Petit Génie", "Madame Rires", "Monsieur Malin", "Cerveau Courageux",
     "Dame Dés", "Capitaine des Jeux", "Monsieur Mystère", "Mademoiselle Merveille"},
    {"El Bromista del Tablero", "Rey de las Cartas", "Pequeño Genio", "Señorita Risueña", "Don Listillo",
     "Valiente Pensador", "Maestro de los Dados", "Capitán de Juegos", "Señor Misterioso", "Señorita Maravilla"},
    {"Maré Maluca", "Zé Ziguezague", "Risadinha", "Pirata Peludo", "Girafa Gigante", "Bobo Bambu", "Trovão Tímido",
     "Gato Guloso", "Papagaio Pulo-pulo", "Coelho Corajoso"},
    {"Maestro delle Mele", "Il Signore del Sorriso", "Zuppa di Zucchine", "Cavaliere del Cubo",
     "Regina delle Risate", "Contadino del Caso", "Principe dei Puzzles", "Divina del Dado",
     "Signora della Strategia", "Barone dei Baffi"},
};
}  // namespace

void GameClip::initLang() {
    arrayNamePlayers.clear();
    // A lang without a row would read past kNames. It leaves the names empty and the deck as it
    // was, and does not count as a run.
    if (lang < 0 || lang > 6) return;
    arrayNamePlayers.assign(std::begin(kNames[lang]), std::end(kNames[lang]));
    switch (lang) {
        case 0: initEng(); break;
        case 1: initRus(); break;
        case 2: initGer(); break;
        case 3: initFra(); break;
        case 4: initEsp(); break;
        case 5: initPor(); break;
        default: initIta(); break;
    }
    ++initLangRuns;
}

}  // namespace game
