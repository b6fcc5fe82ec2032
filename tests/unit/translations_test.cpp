// The app's texts: every text id the code and QML use (as lupdate reads them) has a text in both
// languages' .ts files, the two files hold the same ids, and the .qm files built into the resources
// give exactly those texts.
#include "fakes/fake_platform.h"
#include "platform/qt_translations.h"

#include <QDirIterator>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace md::test {
namespace {

struct Message {
    QString text;
    bool finished = true;  // neither "unfinished" nor left over from removed code
};

// id -> message of a .ts file; fails the test when the file does not read.
std::map<QString, Message> readTs(const QString& path) {
    std::map<QString, Message> messages;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&f);
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation") && !id.isEmpty()) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            Message m;
            m.finished = type.isEmpty();
            m.text = xml.readElementText();
            messages[id] = m;
            id.clear();
        }
    }
    if (xml.hasError()) ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

const QString kEnglish = QStringLiteral(MATCHDAY_SOURCE_DIR "/translations/matchday_en.ts");
const QString kVietnamese = QStringLiteral(MATCHDAY_SOURCE_DIR "/translations/matchday_vi.ts");

TEST(Translations, EveryIdTheCodeUsesHasATextInBothLanguages) {
    const auto used = readTs(QStringLiteral(MATCHDAY_USED_TEXT_IDS));
    ASSERT_GT(used.size(), 50u) << "lupdate found too few text ids in src/ and qml/";
    for (const QString& file : {kEnglish, kVietnamese}) {
        const auto texts = readTs(file);
        for (const auto& [id, unused] : used) {
            auto it = texts.find(id);
            if (it == texts.end()) ADD_FAILURE() << file.toStdString() << " lacks the text id " << id.toStdString();
            else if (!it->second.finished || it->second.text.isEmpty())
                ADD_FAILURE() << file.toStdString() << ": " << id.toStdString() << " has no finished text";
        }
    }
}

TEST(Translations, BothLanguagesHoldTheSameIds) {
    const auto english = readTs(kEnglish), vietnamese = readTs(kVietnamese);
    for (const auto& [id, m] : english)
        EXPECT_TRUE(vietnamese.count(id)) << id.toStdString() << " is English only";
    for (const auto& [id, m] : vietnamese)
        EXPECT_TRUE(english.count(id)) << id.toStdString() << " is Vietnamese only";
}

TEST(Translations, TheBuiltFilesGiveTheTextsOfTheirLanguage) {
    for (const auto& [language, file] : {std::pair{Language::English, kEnglish}, std::pair{Language::Vietnamese, kVietnamese}}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QtTranslations::file(language))) << QtTranslations::file(language).toStdString();
        for (const auto& [id, m] : readTs(file)) {
            if (!m.finished) continue;
            EXPECT_EQ(translator.translate(nullptr, id.toUtf8().constData()), m.text) << file.toStdString() << ": " << id.toStdString();
        }
    }
    // The languages differ where the texts do.
    EXPECT_NE(textIn(Language::English, "NeedLogin"), textIn(Language::Vietnamese, "NeedLogin"));
}

TEST(Translations, TheControllersTextsFollowTheLanguageAndAMissingIdShowsItself) {
    QtTranslations texts;
    EXPECT_EQ(texts.text("Cancel"), textIn(Language::English, "Cancel"));
    texts.setLanguage(Language::Vietnamese);
    EXPECT_EQ(texts.language(), Language::Vietnamese);
    EXPECT_EQ(texts.text("Cancel"), textIn(Language::Vietnamese, "Cancel"));
    EXPECT_EQ(texts.text("NoSuchTextId"), QStringLiteral("NoSuchTextId"));
}

// QML asks Qt for its texts: a screen still written for the old context property `texts` would
// show nothing, with only a warning in the log.
TEST(Translations, NoScreenAsksTheOldTextTable) {
    QDirIterator it(QStringLiteral(MATCHDAY_SOURCE_DIR "/qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        for (const char* old : {"texts.text(", "texts.revision"})
            EXPECT_FALSE(text.contains(QLatin1String(old))) << f.fileName().toStdString() << " uses " << old << ": write qsTrId(\"Id\")";
    }
}

}  // namespace
}  // namespace md::test
