#pragma once

#include "core/ioc/Injection.h"
#include "editor/translation/glossary/GlossaryCsv.h"
#include "platform/async/Task.h"

namespace Taleon::Editor {

class EditorConfig;
class GlossaryCheckingEndpoint;
class UserService;

/// Thins a book's glossary out to the entries that a machine translation needs: repeated and numeric terms go, and so
/// do single-word places that the geocoding service knows as a country, state or city, and simple terms that the
/// machine translation already translates well. The rows as read are kept beside the file in "<name>_original.csv".
/// Every failure is logged as a warning; the file then keeps what was last written to it.
class GlossaryCheckingService final : public Component {
public:
    static constexpr auto LOCATION_TERM = "Локация";
    static constexpr auto ACTOR_TERM = "Персонаж";
    static constexpr auto NAME_TERM = "Имя собственное";

    static void Describe(Injections<GlossaryCheckingService>& d);

    Task<> GlossaryChecking(QString path);

    static GlossaryCsv::Rows RemovingDuplicates(const GlossaryCsv::Rows& rows);
    static GlossaryCsv::Rows RemovingNumbers(const GlossaryCsv::Rows& rows);
    Task<GlossaryCsv::Rows> CheckingLocations(GlossaryCsv::Rows rows);
    Task<GlossaryCsv::Rows> CheckingSimpleTerms(GlossaryCsv::Rows rows);
    static bool IsTranslationTermCorrect(const QString& term, const QString& glossaryTranslation,
                                         const QString& machineTranslation);
    /// Throws "Not correctly glossary path!" for a path that is no ".csv" file name.
    static void SaveGlossaryData(const QString& path, const GlossaryCsv::Rows& rows, bool isCopy);
    static QString CopyPath(const QString& path);

private:
    void Start() override;
    Ref<GlossaryCheckingEndpoint> Endpoint();

    Ref<UserService> _userService;
    Ref<EditorConfig> _config;
    Ref<GlossaryCheckingEndpoint> _endpoint;
};

} // namespace Taleon::Editor
