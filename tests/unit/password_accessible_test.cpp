// What an assistive technology may read of a password field: the bullets it shows, never the text,
// whatever Qt made for the field before; the plain text again once the field shows it.
#include "app/password_accessible.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

using namespace md;

namespace {

std::unique_ptr<QQuickItem> field(QQmlEngine& engine, const char* qml) {
    QQmlComponent c(&engine);
    c.setData(QByteArray("import QtQuick\n") + qml, QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(c.create()));
    EXPECT_NE(item, nullptr) << c.errorString().toStdString();
    return item;
}

QString whole(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

}  // namespace

TEST(PasswordAccessible, ReadsTheBulletsInEachEchoModeInPlaceOfQtsAccessible) {
    QQmlEngine engine;
    auto input = field(engine,
                       "TextInput { echoMode: TextInput.Password; passwordCharacter: '*'; text: 'hunter2';"
                       " Accessible.name: 'Password' }");
    ASSERT_NE(input, nullptr);
    // Qt's own, made before the field is guarded, reads the text out.
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(input.get());
    ASSERT_NE(qts, nullptr);
    EXPECT_EQ(qts->text(QAccessible::Value), QStringLiteral("hunter2"));

    guardPasswordField(input.get());
    guardPasswordField(input.get());  // a second time keeps the first
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input.get());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(input.get()), iface);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Password"));
    EXPECT_EQ(iface->childCount(), 0);

    struct Case {
        const char* mode;
        int echo;  // TextInput.EchoMode
        QString reads;
        bool password;
    };
    const Case cases[] = {
        {"Password", 2, QStringLiteral("*******"), true},
        {"NoEcho", 1, QString(), true},
        {"PasswordEchoOnEdit", 3, QStringLiteral("*******"), true},
        {"Normal", 0, QStringLiteral("hunter2"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        input->setProperty("echoMode", c.echo);
        EXPECT_EQ(iface->text(QAccessible::Value), c.reads);
        EXPECT_EQ(whole(iface), c.reads);
        EXPECT_EQ(iface->state().passwordEdit, c.password);
        EXPECT_TRUE(iface->state().editable);
    }
}
