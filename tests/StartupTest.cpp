/*
 * Checks what is decided at start-up: language, date window, tall layout, and how the answers to
 * the two launch requests change the game. The detection, layout and flag tests call shell
 * functions directly with tables of cases. The launch tests drive a whole game through
 * testing_support::Script, each with a fresh one, so no state passes between cases. Order matters
 * there: device settings come before start, and answers after it, since start is what sends the
 * requests. Counters, the log and game fields then show which answers had an effect.
 */
#include <gtest/gtest.h>

#include "shell/Device.h"
#include "shell/FlagDocument.h"
#include "support/Script.h"

namespace {

TEST(LanguageDetection, OnlyTheFirstEntryCountsAndIsComparedExactly) {
    struct Case {
        std::vector<std::string> langs;
        int lang;
    };
    // 0 stands for English and also for anything not recognised: an unknown code, capitals as in
    // "RU", a single letter or an empty list. A known second entry does not help, so "zh-Hans"
    // followed by "de-DE" gives 0 although "de-AT" alone gives 2.
    const Case cases[] = {
        {{"en-US"}, 0}, {{"xu"}, 0},     {{"ru-RU"}, 1},   {{"uk-UA"}, 1},           {{"de-AT"}, 2},
        {{"fr-CA"}, 3}, {{"es-419"}, 4}, {{"sp"}, 4},      {{"pt-BR"}, 5},           {{"pr"}, 5},
        {{"it-IT"}, 6}, {{"RU"}, 0},     {{"zh-Hans"}, 0}, {{"zh-Hans", "de-DE"}, 0}, {{}, 0},
        {{"d"}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::detectLanguage(c.langs).lang, c.lang) << ::testing::PrintToString(c.langs);
}

TEST(LanguageDetection, LangStrHoldsTwoWholeCharacters) {
    struct Case {
        std::vector<std::string> langs;
        std::string langStr;
        int lang;
    };
    // Length counts characters, not bytes: "中文" takes six bytes and "😀x" five, yet both are two
    // characters. A cut by bytes would leave broken UTF-8. The "ру" here is Cyrillic, so it does
    // not match the Latin "ru" and gives 0.
    const Case cases[] = {
        {{"pt-BR"}, "pt", 5}, {{}, "", 0},        {{"d"}, "d", 0},   {{"中文-CN"}, "中文", 0},
        {{"ру-RU"}, "ру", 0}, {{"😀x-y"}, "😀x", 0}, {{"é"}, "é", 0},
    };
    for (const Case& c : cases) {
        shell::DetectedLanguage d = shell::detectLanguage(c.langs);
        EXPECT_EQ(d.langStr, c.langStr) << ::testing::PrintToString(c.langs);
        EXPECT_EQ(d.lang, c.lang) << ::testing::PrintToString(c.langs);
    }
    // The dump carries it as it is.
    testing_support::Script s;
    std::string dump = s.run("device langs=中文-CN,de-DE\nstart\ndump");
    EXPECT_NE(dump.find("\"langStr\":\"中文\""), std::string::npos) << dump.substr(0, 400);
    // The German second entry is ignored in a running game too.
    EXPECT_EQ(s.game().lang, 0);
}

TEST(DateWindow, OnlyTheTwentyThirdAndFourthOfFebruary2024) {
    struct Case {
        platform::LocalDateTime d;
        bool on;
    };
    // Months count from 0, so 1 is February and the last row is in March. The window runs from the
    // first minute of the 23rd to the last minute of the 24th.
    const Case cases[] = {
        {{2024, 1, 23, 0, 0}, true},  {{2024, 1, 24, 23, 59}, true}, {{2024, 1, 22, 23, 59}, false},
        {{2024, 1, 25, 0, 0}, false}, {{2025, 1, 23, 12, 0}, false}, {{2024, 2, 23, 12, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::inTestDateWindow(c.d), c.on) << c.d.year << "-" << c.d.month << "-" << c.d.day;
}

TEST(TallLayout, OnlyAboveTwiceAsHighAsWide) {
    EXPECT_FALSE(shell::isTallScreen(1080, 1920));
    // Exactly twice as high is not yet tall; 2160 is 2 * 1080.
    EXPECT_FALSE(shell::isTallScreen(1080, 2160));
    EXPECT_TRUE(shell::isTallScreen(1080, 2340));
    EXPECT_FALSE(shell::isTallScreen(2340, 1080));
    // Zero width needs its own answer, since 100 is more than twice 0.
    EXPECT_FALSE(shell::isTallScreen(0, 100));
}

// Encodes ASCII as UTF-16 with a byte order mark. Each character gains one zero byte, before it in
// big-endian order and after it in little-endian: "1" becomes FF FE 31 00 in the latter.
// Characters beyond ASCII would come out wrong.
std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

TEST(FlagDocument, BodiesToTestMode) {
    using namespace std::string_literals;
    struct Case {
        // Bodies may contain zero bytes. The s suffix keeps them: without it "1\0\0" would end at
        // the first zero and become the well-formed "1".
        std::string body;
        bool wellFormed;
        // Compared just for well-formed bodies; the 0 in the refused rows is a filler.
        int32_t value;
    };
    // Numbers are cut towards zero (1.9 gives 1, -1.7 gives -1) and wrap at 32 bits, so
    // 4294967297, which is 2^32 + 1, gives 1. Text that is no number, or one too large for a
    // double such as 1e400, gives 0. The UTF-16 row cut to 15 of its 18 bytes ends in the middle
    // of a character.
    const Case cases[] = {
        {"<a>1</a>", true, 1},
        {"<a>+1</a>", true, 1},
        {"<a>1.0</a>", true, 1},
        {"<a>1.9</a>", true, 1},
        {"<a>1e0</a>", true, 1},
        {"<a>0</a>", true, 0},
        {"<a>0.9</a>", true, 0},
        {"<a>2</a>", true, 2},
        {"<a>-1</a>", true, -1},
        {"<a>-1.7</a>", true, -1},
        {"<a></a>", true, 0},
        {"<a/>", true, 0},
        {"<a>yes</a>", true, 0},
        {"<a>1a</a>", true, 0},
        {"<a><b>1</b></a>", true, 0},
        {"1", true, 1},
        {"", true, 0},
        {"  \n ", true, 0},
        {"<a>0x1</a>", true, 1},
        {"<a>  1\n</a>", true, 1},
        {"<?xml version=\"1.0\"?>\n<!-- flag -->\n<flag>1</flag>\n", true, 1},
        {"<a>4294967297</a>", true, 1},
        {"<a>1e400</a>", true, 0},
        {"<a>1</a><b>1</b>", false, 0},
        {"1<a>1</a>", false, 0},
        {"<a>1", false, 0},
        {"<a>1</b>", false, 0},
        {"<html><body><h1>404 Not Found</h1><hr></body></html>", false, 0},
        {"<a><![CDATA[1]]></a>", true, 1},
        {"<a>&#49;</a>", true, 1},
        {"<a>&#x31;<!-- one --></a>", true, 1},
        {"<a>&lt;1</a>", true, 0},
        {"<!-- nothing but a comment -->", true, 0},
        {"\xEF\xBB\xBF<a>1</a>", true, 1},
        {utf16("<a>1</a>", false), true, 1},
        {utf16("<a>1</a>", true), true, 1},
        {utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>1</a>", false), true, 1},
        {utf16("1", false), true, 1},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>1</a><!-- \xFF -->", true, 1},
        // Lenient parsers take these; a conformant one refuses them all.
        {"<a>&foo;</a>", false, 0},
        {"<a>1 & 2</a>", false, 0},
        {"<a>]]></a>", false, 0},
        {"<a>&#0;</a>", false, 0},
        {"<a>1\x07</a>", false, 0},
        {"1\x07", false, 0},
        {"1\0\0"s, false, 0},
        {"1\0\0junk"s, false, 0},
        {"<a>1</a>\0<b/>"s, false, 0},
        {"<a x=\"1\" x=\"2\">1</a>", false, 0},
        {"<a>1</a><!DOCTYPE a>", false, 0},
        {"<?xml version=\"1.0\"?><?xml version=\"1.0\"?><a>1</a>", false, 0},
        {"<a>1</a><?xml version=\"1.0\"?>", false, 0},
        {"<a>1\xFF</a>", false, 0},
        {"1\xC3", false, 0},
        {"<!-- one -->1", false, 0},
        {"<?xml version=\"1.0\" encoding=\"KOI8-R\"?><a>1</a>", false, 0},
        {utf16("<a>1</a>", false).substr(0, 15), false, 0},
        // The flag needs no document type; refusing one rules out entity bombs and other
        // work that a declaration can make the parser do.
        {"<!DOCTYPE a><a>1</a>", false, 0},
        {"<!DOCTYPE a [<!ENTITY e \"1\">]><a>&e;</a>", false, 0},
        {"<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a>&e;1</a>", false, 0},
        {"<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
         "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]>"
         "<a>&h;</a>",
         false, 0},
    };
    for (const Case& c : cases) {
        std::optional<std::string> root = shell::flagRootValue(c.body);
        EXPECT_EQ(root.has_value(), c.wellFormed) << ::testing::PrintToString(c.body);
        // Keeps an empty optional from being dereferenced; a wrong verdict has already been
        // reported above.
        if (root && c.wellFormed) {
            EXPECT_EQ(shell::flagNumber(*root), c.value) << ::testing::PrintToString(c.body);
        }
    }
    // A root with child elements is returned as markup, tags included, which is why flagNumber
    // gives 0 for it in the table and not the inner 1.
    EXPECT_EQ(*shell::flagRootValue("<a><b>1</b></a>"), "<a><b>1</b></a>");
}

// Starts inside the date window, where timeTest begins at 1, so a flag of 0 makes a visible change
// and a remaining 1 means that no flag was taken. Returns how often initLang ran.
int initLangRunsAfter(const std::string& answers, int32_t* timeTest = nullptr) {
    testing_support::Script s;
    s.run("device date=2024-02-23T10:00\nstart\n" + answers);
    // Index 1, because the month line is logged first. This is the value at start, whatever the
    // answers did later.
    EXPECT_EQ(s.device().logLines.at(1), "timeTest: 1");
    if (timeTest) *timeTest = s.game().timeTest;
    return s.game().initLangRuns;
}

TEST(Launch, HowOftenTheNamesAndDeckLoadByTheAnswers) {
    struct Case {
        const char* answers;
        int runs;
        int32_t timeTest;
    };
    // The runs add up per answer, in either order: a well-formed flag or a flag error adds one, a
    // task error adds one, a good task answer or a malformed flag adds none. So a task error with
    // a malformed flag gives 0 + 1 = 1. timeTest drops to 0 just where a well-formed 0 arrived.
    const Case cases[] = {
        {"answer task ok <t/>\nanswer flag ok <a>0</a>", 1, 0},
        {"answer flag ok <a>0</a>", 1, 0},
        {"answer task error\nanswer flag ok <a>0</a>", 2, 0},
        {"answer flag ok <a>0</a>\nanswer task error", 2, 0},
        {"answer flag error\nanswer task ok x", 1, 1},
        {"answer flag error", 1, 1},
        {"answer task error\nanswer flag error", 2, 1},
        {"answer flag ok <a>0\nanswer task ok x", 0, 1},
        {"answer task ok x", 0, 1},
        {"answer flag ok <a>0\nanswer task error", 1, 1},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a result left unwritten would show.
        int32_t tt = -99;
        EXPECT_EQ(initLangRunsAfter(c.answers, &tt), c.runs) << c.answers;
        EXPECT_EQ(tt, c.timeTest) << c.answers;
    }
}

TEST(Launch, AFlagBodyThatIsNotWellFormedChangesNothing) {
    using namespace std::string_literals;
    for (const std::string& body : {"1\0\0"s, "<a>1</a>\0<b/>"s, "<a>1 & 2</a>"s}) {
        testing_support::Script s;
        // This date is outside the window, so timeTest starts at 0, and a 1 salvaged from one of
        // the bodies would be noticed.
        s.run("device date=2025-03-01T10:00\nstart\nanswer task ok x");
        size_t logged = s.device().logLines.size();
        // Hands the body straight to the device, so its zero bytes need not pass through a script
        // line.
        ASSERT_TRUE(s.device().answer("/get4.xml", {true, body}));
        EXPECT_EQ(s.game().timeTest, 0) << ::testing::PrintToString(body);
        EXPECT_EQ(s.game().initLangRuns, 0) << ::testing::PrintToString(body);
        EXPECT_EQ(s.device().logLines.size(), logged) << ::testing::PrintToString(body);
    }
}

TEST(Launch, StartUpSetsTheDefaultsAndMovesOnAtTheNextFrame) {
    testing_support::Script s;
    // Each setting has a visible result below: 2340 is more than 2 * 1080, fr-FR is language 3,
    // and March is logged as month 2.
    s.run("device width=1080 height=2340 langs=fr-FR date=2025-03-01T12:00\nstart");
    game::GameClip& g = s.game();
    EXPECT_EQ(g.currentFrame(), game::GameClip::kStartup);
    EXPECT_EQ(g.lang, 3);
    EXPECT_EQ(g.flagIphoneX, 1);
    EXPECT_EQ(g.roundScore, 15);
    EXPECT_EQ(g.onOffMenu[1], 1);
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(g.onOffMenu[static_cast<size_t>(i)], 0);
    EXPECT_TRUE(g.arrayNamePlayers.empty());
    EXPECT_EQ(s.device().logLines.front(), "dateNowPhone.month: 2");
    EXPECT_EQ(s.device().logLines.size(), 1u) << "\"timeTest: \" only inside the date window";
    shell::Launch& launch = *s.runner().launch();
    EXPECT_TRUE(launch.showAllScaling());
    EXPECT_EQ(launch.startClip().currentFrame(), 1);
    // Has to stop the test on failure, as the next lines index both requests. The task list is
    // asked for first, then the flag.
    ASSERT_EQ(s.device().requests.size(), 2u);
    EXPECT_NE(s.device().requests[0].url.find("/gamemobile/vexilo/tasks.xml"), std::string::npos);
    EXPECT_NE(s.device().requests[1].url.find("/gamemobile/_android/vexilo/get4.xml"), std::string::npos);
    // 20 ms is enough for one frame, which moves both clips on although neither request has been
    // answered.
    s.run("wait 20");
    EXPECT_EQ(g.currentFrame(), game::GameClip::kLanguage);
    EXPECT_EQ(launch.startClip().currentFrame(), 2);
    // The flag may arrive after the start-up frame has passed; it still sets timeTest and loads
    // the French names, which were empty until now.
    s.run("answer flag ok <a>1</a>");
    EXPECT_EQ(g.timeTest, 1);
    EXPECT_EQ(g.arrayNamePlayers.front(), "Le Chat Farceur");
    // The log text means "GET file loaded: 1" and ends in the number read from the flag.
    EXPECT_EQ(s.device().logLines.back(), "файл GET подгружен: 1");
}

TEST(Launch, WithoutNetworkTheErrorIsLoggedTwice) {
    testing_support::Script s;
    s.run("start\nanswer task error\nanswer flag error");
    int errors = 0;
    // The text means "XML error on the phone". Each of the two failed requests logs it once and,
    // as checked below, runs initLang once.
    for (auto& l : s.device().logLines) errors += (l == "Ошибка XML на телефоне");
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(s.game().initLangRuns, 2);
}

}  // namespace
