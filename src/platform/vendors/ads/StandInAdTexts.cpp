/*
 * Keeps the ads' words in a table by language and hands one language's set over as a map that a
 * view can take. The table is built at its first use and stays for the rest of the run; its UTF-8
 * literals become QStrings at each request.
 */
#include "platform/vendors/ads/StandInAdTexts.h"

#include "platform/base/OrderedMap.h"

namespace Taleon::StandInAdTexts {
namespace {

// The rows below fill these fields by position, and since they share one type the compiler cannot
// notice two swapped strings. A new text needs a field here, a string at the same place in every
// row and a key in In.
struct Texts {
    const char* Badge;
    const char* Banner;
    const char* Close;
    const char* Heading;
    const char* AnyTime;
    const char* Watch;
    const char* Earned;
};

// The keys are lower-case, because In lowers the code before it looks. The "en" row has to stay,
// as it serves every language without a row.
const OrderedMap<QString, Texts>& ByLanguage() {
    static const OrderedMap<QString, Texts> texts{
        {"en",
         {"STAND-IN AD", "STAND-IN BANNER", "Close", "An ad would play here", "Close it whenever you like.",
          "Watch to the end to earn the reward.", "Reward earned."}},
        {"ru",
         {"ЗАМЕНА РЕКЛАМЫ", "ЗАМЕНА БАННЕРА", "Закрыть", "Здесь шла бы реклама", "Закройте её, когда захотите.",
          "Досмотрите до конца, чтобы получить награду.", "Награда получена."}},
        {"de",
         {"PLATZHALTER-ANZEIGE", "PLATZHALTER-BANNER", "Schließen", "Hier liefe eine Anzeige",
          "Schließen Sie sie, wann Sie möchten.", "Sehen Sie bis zum Ende zu, um die Belohnung zu erhalten.",
          "Belohnung erhalten."}},
        {"tr",
         {"YEDEK REKLAM", "YEDEK BANNER", "Kapat", "Burada bir reklam oynardı", "İstediğiniz zaman kapatın.",
          "Ödülü kazanmak için sonuna kadar izleyin.", "Ödül kazanıldı."}},
        {"pl",
         {"ZASTĘPCZA REKLAMA", "ZASTĘPCZY BANER", "Zamknij", "Tu byłaby reklama", "Zamknij ją, kiedy chcesz.",
          "Obejrzyj do końca, aby zdobyć nagrodę.", "Nagroda zdobyta."}},
        {"nl",
         {"VERVANGENDE ADVERTENTIE", "VERVANGENDE BANNER", "Sluiten", "Hier zou een advertentie spelen",
          "Sluit hem wanneer je wilt.", "Kijk tot het einde om de beloning te verdienen.", "Beloning verdiend."}},
        {"fi",
         {"SIJAISMAINOS", "SIJAISBANNERI", "Sulje", "Tässä näkyisi mainos", "Sulje se milloin haluat.",
          "Katso loppuun asti saadaksesi palkinnon.", "Palkinto ansaittu."}},
        {"fr",
         {"PUB DE REMPLACEMENT", "BANNIÈRE DE REMPLACEMENT", "Fermer", "Une publicité passerait ici",
          "Fermez-la quand vous voulez.", "Regardez jusqu’au bout pour gagner la récompense.", "Récompense gagnée."}},
        {"es",
         {"ANUNCIO SUPLENTE", "BANNER SUPLENTE", "Cerrar", "Aquí se vería un anuncio", "Ciérrelo cuando quiera.",
          "Mírelo hasta el final para ganar la recompensa.", "Recompensa obtenida."}},
        {"pt",
         {"ANÚNCIO SUBSTITUTO", "BANNER SUBSTITUTO", "Fechar", "Aqui passaria um anúncio", "Feche-o quando quiser.",
          "Assista até ao fim para ganhar a recompensa.", "Recompensa ganha."}},
        {"it",
         {"ANNUNCIO SOSTITUTIVO", "BANNER SOSTITUTIVO", "Chiudi", "Qui andrebbe in onda un annuncio",
          "Chiudilo quando vuoi.", "Guarda fino alla fine per ottenere la ricompensa.", "Ricompensa ottenuta."}},
    };
    return texts;
}

} // namespace

QVariantMap In(const QString& languageCode) {
    // The whole code has to match a key: "DE" becomes "de" and finds German, while "pt-BR" becomes
    // "pt-br", finds nothing and gives English.
    const Texts* found = ByLanguage().Find(languageCode.toLower());
    const Texts& texts = found ? *found : ByLanguage().At("en");
    const auto text = [](const char* utf8) { return QVariant(QString::fromUtf8(utf8)); };
    // These keys are a contract with the readers: MaxBanners::Create asks for "banner" by name,
    // and the full-screen ad's view gets the whole map. A key that is missing yields an empty
    // value, not an error.
    return {{"badge", text(texts.Badge)},     {"banner", text(texts.Banner)},   {"close", text(texts.Close)},
            {"heading", text(texts.Heading)}, {"anyTime", text(texts.AnyTime)}, {"watch", text(texts.Watch)},
            {"earned", text(texts.Earned)}};
}

} // namespace Taleon::StandInAdTexts
