#include "platform/widgets.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QGuiApplication>

namespace {

QtMessageHandler g_previous = nullptr;

// What Qt's model tester finds wrong in a list model fails the test that made the model do it.
void failOnModelFaults(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && context.category && qstrcmp(context.category, "qt.modeltest") == 0)
        ADD_FAILURE() << "list model: " << message.toStdString();
    if (g_previous) g_previous(type, context, message);
}

}  // namespace

// Controllers need no event loop; the application object only provides Qt's resources and fonts.
// Every list model a test makes is checked by Qt's model tester while it lives.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    g_previous = qInstallMessageHandler(failOnModelFaults);
    md::watchEveryListModel([](QAbstractItemModel& model) {
        new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Warning, &model);
    });
    return RUN_ALL_TESTS();
}
