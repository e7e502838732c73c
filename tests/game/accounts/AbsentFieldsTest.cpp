/*
 * Plays a flow that leads to one request, then looks at the last such request in the server's log,
 * field by field. Each case pairs a scenario with the fields that must be there and the names that
 * must not, which tells a field sent empty from one left out.
 */
#include "game/accounts/AccountsTest.h"
#include "game/accounts/library/IAuthFacade.h"

namespace Taleon {

namespace {

// Declared ahead because each needs the other: a case holds a function that takes the fixture, and
// the fixture is parameterised by the case.
class AbsentFields;

// Run is a plain function pointer, so a scenario's lambda cannot capture anything and works
// through the fixture it is given.
struct FormCase {
    const char* Name;
    void (*Run)(AbsentFields& test);
    const char* Path;
    /// Fields that the request carries, as the server read them: "name=" is a field sent empty.
    QStringList Sent;
    /// Names that the request leaves out.
    QStringList NotSent;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const FormCase& each, std::ostream* out) {
    *out << each.Name;
}

/// A value that the game does not know is left out of the form, never sent as an empty field; a value that is known
/// to be empty is sent empty.
class AbsentFields : public AccountsTest, public testing::WithParamInterface<FormCase> {
public:
    using AccountsTest::Server;
    using AccountsTest::StartAsNewReader;
    using AccountsTest::StartAtHome;
    using AccountsTest::Tap;

    void AttachFacebook() {
        StartAtHome();
        // The attachment is started first and awaited last, because it cannot complete until the
        // tap in between answers the sign-in.
        const auto attach = Get<IAuthFacade>()->Attach(AccountType::FACEBOOK);
        Tap("SignInAsReader");
        Await(attach);
    }
};

TEST_P(AbsentFields, OnlyKnownValuesAreSent) {
    GetParam().Run(*this);
    const StandIn::LoggedRequest request = Server().Last(GetParam().Path);
    QStringList fields;
    for (const auto& [name, value] : request.Params.items()) {
        fields.append(QString::fromStdString(name + '=' + value.get<std::string>()));
    }
    for (const QString& field : GetParam().Sent) {
        // The whole "name=value" has to match, so "birthday=" accepts an empty birthday and no
        // other.
        EXPECT_TRUE(fields.contains(field)) << field.toStdString() << " in " << fields.join('&').toStdString();
    }
    for (const QString& name : GetParam().NotSent) {
        // The test is for null, not for empty: isEmpty() would also hold for a field that was sent
        // without a value.
        EXPECT_TRUE(request.Param(name.toUtf8().constData()).isNull()) << name.toStdString() << " sent";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AbsentFields,
    testing::Values(FormCase{"CountryTheServerDidNotName",
                             [](AbsentFields& test) {
                                 // The answer has to be in place before the start, since the news
                                 // request goes out during it.
                                 test.Server().Answer("geoip/country", {{"city", "Tver"}});
                                 test.StartAsNewReader();
                             },
                             "news/getLastNews",
                             {"platform=android"},
                             {"country"}},
                    FormCase{"CountryTheServerNamed",
                             [](AbsentFields& test) {
                                 test.Server().Answer("geoip/country", {{"country", "FI"}, {"city", "Oulu"}});
                                 test.StartAsNewReader();
                             },
                             "news/getLastNews",
                             {"country=FI", "platform=android"},
                             {}},
                    FormCase{"FacebookProfileWithoutPlaceOrPhones",
                             [](AbsentFields& test) { test.AttachFacebook(); },
                             "auth/attach",
                             {"accountType=4", "socialId=reader", "firstName=reader", "lastName=Standin",
                              "gender=female", "birthday=", "email=reader@mail.example", "link=", "platform=0"},
                             {"city", "country", "homePhone", "mobilePhone"}}),
    [](const auto& test) { return std::string(test.param.Name); });

} // namespace

} // namespace Taleon
