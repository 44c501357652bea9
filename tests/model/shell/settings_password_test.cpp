#include "model/shell/settings_password.h"

#include <gtest/gtest.h>

#include <string>

#include "model/language/cp1251_literal.h"
#include "model/shell/sha256.h"

namespace tamarel {
namespace {

std::string Hex(const Sha256Digest& digest) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (auto byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string input;
        std::string digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",  // 56 bytes: two last blocks
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.size());
        EXPECT_EQ(Hex(Sha256(c.input)), c.digest);
    }
}

TEST(EditPassword, StoredFormFitsTheFieldAndHidesThePassword) {
    std::string password = std::string("секрет"_cp1251);
    std::string stored = MakeEditPasswordHash(password, 12345);
    EXPECT_EQ(stored.size(), kEditPasswordLength);
    EXPECT_TRUE(IsEditPasswordHash(stored));
    EXPECT_EQ(stored.find(password), std::string::npos);
    EXPECT_NE(MakeEditPasswordHash(password, 54321), stored);  // the salt changes the form
    EXPECT_EQ(MakeEditPasswordHash("", 12345), "");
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
