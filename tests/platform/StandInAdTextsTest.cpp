#include "platform/vendors/ads/StandInAdTexts.h"
#include "support/Paths.h"
#include <QDir>

namespace Taleon {

// The stand-in's ads speak each language that the game has texts for, with every text of their own, and English on a
// device whose language they do not know.
TEST(StandInAdTexts, SpeakEveryLanguageOfTheGame) {
    const QVariantMap english = StandInAdTexts::In("en");
    EXPECT_EQ(english.value("close"), "Close");
    EXPECT_EQ(StandInAdTexts::In("sw"), english);
    EXPECT_EQ(StandInAdTexts::In("fi").value("close"), "Sulje");
    EXPECT_EQ(StandInAdTexts::In("tr").value("close"), "Kapat");

    const QStringList languages = QDir(SourcePath("src/game/common/texts")).entryList({"*.txt"});
    ASSERT_GE(languages.size(), 11);
    for (const QString& file : languages) {
        const QString code = QFileInfo(file).completeBaseName();
        const QVariantMap texts = StandInAdTexts::In(code);
        EXPECT_EQ(texts.keys(), english.keys()) << code.toStdString();
        for (const auto& [name, text] : texts.asKeyValueRange()) {
            EXPECT_FALSE(text.toString().isEmpty()) << code.toStdString() << " " << name.toStdString();
            if (code != "en") {
                EXPECT_NE(text, english.value(name)) << code.toStdString() << " " << name.toStdString();
            }
        }
    }
}

} // namespace Taleon
