#include "model/shell/settings_password.h"

#include <gtest/gtest.h>

#include <string>

#include "model/language/cp1251_literal.h"
namespace tamarel {
namespace {

TEST(EditPassword, StoredFormFitsTheFieldAndHidesThePassword) {
    std::string password = std::string("секрет"_cp1251);
    std::string stored = MakeEditPasswordHash(password, 12345);
    EXPECT_EQ(stored.size(), kEditPasswordLength);
    EXPECT_TRUE(IsEditPasswordHash(stored));
    EXPECT_EQ(stored.find(password), std::string::npos);
    EXPECT_NE(MakeEditPasswordHash(password, 54321), stored);  // the salt changes the form
    EXPECT_EQ(MakeEditPasswordHash("", 12345), "");
}

TEST(EditPassword, StoredFormIsTheStandardKeyDerivation) {
    // Worked out with another PBKDF2-HMAC-SHA-256 (150000 rounds over the four salt characters,
    // the key's first 90 bits in the crypt alphabet), so that the scheme cannot drift.
    struct Case {
        std::string password;
        std::uint32_t salt;
        std::string stored;
    } cases[] = {
        {std::string("секрет"_cp1251), 12345, "#t.1.Lpg1WJms1gHfueY"},
        {"abcdefghijklmnopqrstuvwxyz", 1, "#/.../sBEOdAwG380skG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(MakeEditPasswordHash(c.password, c.salt), c.stored);
    }
    // The earlier home-made form ("$", salt, hash) is no longer a password.
    EXPECT_FALSE(IsEditPasswordHash("$abcdABCDEFGHIJKLMNO"));
}

TEST(EditPassword, Matching) {
    std::string longPassword = "abcdefghijklmnopqrstuvwxyz";  // 26: only the first 20 count
    struct Case {
        std::string password, typed;
        bool matches;
    } cases[] = {
        {"pass", "pass", true},
        {"pass", "Pass", false},
        {"pass", "pass ", false},
        {"pass", "", false},
        {std::string("Пароль"_cp1251), std::string("Пароль"_cp1251), true},
        {longPassword, longPassword, true},
        {longPassword, longPassword.substr(0, 20), true},
        {longPassword, longPassword.substr(0, 19), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + " / " + c.typed);
        EXPECT_EQ(EditPasswordMatches(MakeEditPasswordHash(c.password, 7), c.typed), c.matches);
    }
    EXPECT_FALSE(EditPasswordMatches("", ""));
    EXPECT_FALSE(EditPasswordMatches("pass", "pass"));  // a plain text is not a stored form
}

}  // namespace
}  // namespace tamarel
