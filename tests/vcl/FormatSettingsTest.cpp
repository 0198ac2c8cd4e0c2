#include "FormatSettings.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct LocaleCase {
    std::string locale;
    std::string decimal;
};

class FromLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(FromLocale, GivesTheLocalesDecimalSeparator) {
    EXPECT_EQ(TFormatSettings::FromLocale(GetParam().locale).DecimalSeparator, GetParam().decimal);
}

INSTANTIATE_TEST_SUITE_P(Locales, FromLocale,
                         testing::Values(LocaleCase{"ru_RU.UTF-8", ","}, LocaleCase{"de_DE.UTF-8", ","},
                                         LocaleCase{"en_US.UTF-8", "."}, LocaleCase{"C", "."},
                                         LocaleCase{"xx_NOWHERE.UTF-8", "."}));

TEST(FromLocaleGrouping, TellsWhereAPointGroupsDigits) {
    EXPECT_EQ(TFormatSettings::FromLocale("de_DE.UTF-8").ThousandSeparator, ".");
    EXPECT_NE(TFormatSettings::FromLocale("en_US.UTF-8").ThousandSeparator, ".");
}

// The user's locale is the one the environment names: LC_ALL on a POSIX system, and under Wine,
// Windows' regional settings follow it. CTest runs this under a comma locale and a point locale.
TEST(UsersLocale, IsTheOneTheEnvironmentNames) {
    const char* named = std::getenv("LC_ALL");
    if (named == nullptr || *named == '\0') GTEST_SKIP() << "LC_ALL is not set";
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string expected = TFormatSettings::FromLocale(named).DecimalSeparator;
    EXPECT_EQ(TFormatSettings::FromLocale("").DecimalSeparator, expected) << named;
    EXPECT_EQ(FormatSettings().DecimalSeparator, expected) << named;
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

// Windows takes the user's locale from the regional settings, and a browser from its language, not
// from variables a process sets.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

// The environment's variables, set for one test and restored after it.
class Environment : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        for (const char* name : kNames) unsetenv(name);
    }
    void TearDown() override {
        for (const char* name : kNames) unsetenv(name);
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    static void Set(const char* name, const char* value) { setenv(name, value, 1); }
    static std::string UsersSeparator() { return TFormatSettings::FromLocale("").DecimalSeparator; }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(Environment, IsReadInThePosixOrder) {
    Set("LANG", "en_US.UTF-8");
    EXPECT_EQ(UsersSeparator(), ".");
    Set("LC_NUMERIC", "ru_RU.UTF-8");
    EXPECT_EQ(UsersSeparator(), ",");
    Set("LC_ALL", "C");
    EXPECT_EQ(UsersSeparator(), ".");
}

TEST_F(Environment, LeavesTheProcessLocaleAlone) {
    Set("LC_ALL", "ru_RU.UTF-8");
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(UsersSeparator(), ",");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

#endif

}  // namespace
