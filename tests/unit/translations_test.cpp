// The app's texts: every text id the code and QML use (as lupdate reads them) has a text in both
// languages' .ts files, the two files hold the same ids, and the .qm files built into the resources
// give exactly those texts.
#include "account/panel_setting.h"
#include "fakes/fake_platform.h"
#include "platform/qt_translations.h"
#include "platform/text_catalogue.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace md::test {
namespace {

// A message of a .ts file: its text, and what a translator reads beside it (the English source and
// a note on where it shows).
struct Message {
    QString text;
    bool finished = true;  // neither "unfinished" nor left over from removed code
    QString source, note;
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
    Message m;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            m = Message{};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("extracomment")) {
            m.note = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !id.isEmpty()) {
            m.finished = xml.attributes().value(QLatin1String("type")).toString().isEmpty();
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
    for (const auto& [id, m] : english) EXPECT_TRUE(vietnamese.count(id)) << id.toStdString() << " is English only";
    for (const auto& [id, m] : vietnamese) EXPECT_TRUE(english.count(id)) << id.toStdString() << " is Vietnamese only";
}

TEST(Translations, TheBuiltFilesGiveTheTextsOfTheirLanguage) {
    for (const auto& [language, file] : {std::pair{Language::English, kEnglish}, std::pair{Language::Vietnamese, kVietnamese}}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QtTranslations::file(language))) << QtTranslations::file(language).toStdString();
        for (const auto& [id, m] : readTs(file)) {
            if (!m.finished) continue;
            EXPECT_EQ(translator.translate(nullptr, id.toUtf8().constData()), m.text)
                << file.toStdString() << ": " << id.toStdString();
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

TEST(Translations, EveryIdCarriesItsEnglishTextAndANoteForTheTranslator) {
    const auto english = readTs(kEnglish);
    for (const QString& file : {kEnglish, kVietnamese}) {
        const auto sources = readTs(file);
        ASSERT_EQ(sources.size(), english.size()) << file.toStdString();
        for (const auto& [id, m] : sources) {
            EXPECT_FALSE(m.note.isEmpty()) << file.toStdString() << ": " << id.toStdString() << " has no note";
            auto en = english.find(id);
            ASSERT_NE(en, english.end()) << id.toStdString();
            EXPECT_EQ(m.source, en->second.text)
                << file.toStdString() << ": the source of " << id.toStdString() << " is not its English text";
        }
    }
}

// The catalogue (platform/text_catalogue.h) gives lupdate the English text and note of each id: it
// must name every id the code and QML use, and no other.
TEST(Translations, TheCatalogueHoldsExactlyTheIdsInUse) {
    std::set<QString> catalogue;
    for (const char* id : kTextIds) EXPECT_TRUE(catalogue.insert(QString::fromLatin1(id)).second) << id << " twice";
    std::set<QString> used;
    for (const auto& [id, m] : readTs(QStringLiteral(MATCHDAY_USED_TEXT_IDS))) used.insert(id);
    for (const QString& id : used) EXPECT_TRUE(catalogue.count(id)) << id.toStdString() << " is used but not in the catalogue";
    for (const QString& id : catalogue) EXPECT_TRUE(used.count(id)) << id.toStdString() << " is in the catalogue but unused";
}

// The version the app shows is the one CMakeLists.txt gives the project, in both languages.
TEST(Translations, TheVersionTextIsTheProjectsVersion) {
    QFile cmake(QStringLiteral(MATCHDAY_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(cmake.open(QIODevice::ReadOnly));
    const auto match =
        QRegularExpression(QStringLiteral(R"(project\(Matchday VERSION ([0-9.]+))")).match(QString::fromUtf8(cmake.readAll()));
    ASSERT_TRUE(match.hasMatch()) << "no project(Matchday VERSION x.y.z) in CMakeLists.txt";
    const QString expected = QStringLiteral("Matchday ") + match.captured(1);
    TestApp t;
    EXPECT_EQ(t.app().VersionText(), expected);
    t.app().PanelSetting->TiengViet();
    EXPECT_EQ(t.app().VersionText(), expected);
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
            EXPECT_FALSE(text.contains(QLatin1String(old)))
                << f.fileName().toStdString() << " uses " << old << ": write qsTrId(\"Id\")";
    }
}

}  // namespace
}  // namespace md::test
