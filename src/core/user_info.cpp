/*
 * Supplies the field table through which a JSON user record is read into UserInfo, and picks the
 * name the screens show. The keys follow the server's snake_case spelling, so a renamed member
 * needs no change on the wire.
 */
#include "core/user_info.h"

namespace md {

QString UserInfo::displayName() const {
    // The two names are joined by one space: "An" and "Le" give "An Le". Any account type other
    // than 1 falls through to the user name.
    if (AccountType == 1) return QString::fromStdString(FirstName + " " + LastName);
    return QString::fromStdString(Username);
}

const std::vector<Field<UserInfo>>& RecordFields<UserInfo>::fields() {
    using R = UserInfo;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<Field<R>> f{
        field("id", &R::Id),
        field("social_id", &R::SocialId),
        field("username", &R::Username),
        field("email", &R::Email),
        field("avatar", &R::Avatar),
        field("prefix_country", &R::PrefixCountry),
        field("phone_number", &R::PhoneNumber),
        field("first_name", &R::FirstName),
        field("last_name", &R::LastName),
        field("date_of_birth", &R::DateOfBirth),
        field("coin", &R::Coin),
        field("gender", &R::Gender),
        field("customer_type", &R::CustomerType),
        field("account_type", &R::AccountType),
        field("is_active", &R::IsActive),
        field("is_lock", &R::IsLock),
        field("created_at", &R::CreatedAt),
        field("updated_at", &R::UpdatedAt),
        field("token", &R::Token),
        field("time_expire_vip", &R::TimeExpireVip),
        field("time_expire_sub", &R::TimeExpireSub),
        field("customer_color", &R::Customer_Color),
    };
    return f;
}

}  // namespace md
