#pragma once

#include "core/bootstrap/ErrorStatus.h"
#include "ui/Controller.h"

namespace Taleon {

class ApiClient;
class BookService;
class GameBootstrapException;
class ProgressService;
class ReadingService;
class ReferralService;
class WelcomePanel;

enum class WelcomeScreenMode {
    /// A cold start.
    INIT,
    /// Logs in again and refills the player's data.
    RELOGIN,
    /// The same, and reloads the bundles.
    DRAFT
};

/// The first screen of every run. It runs the start-up, turns its failure into an alert and a restart, and after its
/// success sends a returning reader home and a new one to their first book.
class WelcomeScreen final : public Component {
public:
    static constexpr auto TERMS_ACCEPT = "isTermsAccepted";

    static void Describe(Describer<WelcomeScreen>& d);
    Task<> Init(WelcomeScreenMode mode);

private:
    Task<> ShowWelcomeDialog();
    Task<> Load(WelcomeScreenMode mode);
    Task<> OnBootstrapComplete();
    Task<> ShowWithoutProgress();
    Task<> ShowStartBooksDialog();
    void ShowErrorAlert(const std::exception_ptr& failure);
    void HandleBootstrapError(const GameBootstrapException& failure);
    QString PrepareDescription(ErrorStatus status) const;
    static QString TitleOf(const std::exception_ptr& failure);

    Ref<UIService> _uiService;
    Ref<ScreenManager> _screenManager;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<ProgressService> _progressService;
    Ref<ReadingService> _readingService;
    Ref<ReferralService> _referralService;
    Ref<BookService> _bookService;
    Ref<ApiClient> _apiClient;
    Ref<WelcomePanel> _panel;
};

} // namespace Taleon
