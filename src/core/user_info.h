#pragma once
// The server's description of the logged-in user.
#include "platform/record.h"

#include <QString>
#include <cstdint>
#include <string>

namespace md {

struct UserInfo {
    int32_t Id = 0;
    std::string SocialId;
    std::string Username;
    std::string Email;
    std::string Avatar;
    std::string PrefixCountry;
    std::string PhoneNumber;
    std::string FirstName;
    std::string LastName;
    std::string DateOfBirth;
    int64_t Coin = 0;
    int64_t Gender = 0;
    int32_t CustomerType = 0;
    int64_t AccountType = 0;
    int64_t IsActive = 0;
    int64_t IsLock = 0;
    std::string CreatedAt;
    std::string UpdatedAt;
    std::string Token;
    std::string TimeExpireVip;
    std::string TimeExpireSub;
    std::string Customer_Color;

    // First and last name for account type 1, the user name otherwise.
    QString displayName() const;
};

template <>
struct RecordFields<UserInfo> {
    static const std::vector<Field<UserInfo>>& fields();
};

}  // namespace md
