/*
 * Shows the latest mass notifications and the form that schedules another. The screen creates the
 * top panel and the list panel, which loads its own rows on start. A new notification goes from
 * the dialog's fields through BuildNotification and Send into the callback that the list panel
 * supplied, and from there to the service; once that succeeds, the list is read again. A failure
 * travels back the same way to Scheduled, which either reports it itself or passes it on to
 * FormSubmit.
 */
#include "editor/liveops/notifications/NotificationScreens.h"

#include "core/api/ApiException.h"
#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/util/JsonUtils.h"
#include "core/util/TimeUtils.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/FormSubmit.h"
#include "editor/base/navigation/IEditorRouter.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/base/ui/TopPanel.h"
#include "editor/liveops/notifications/NotificationService.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Exception.h"
#include "platform/scene/Controls.h"
#include "ui/UIService.h"
#include "ui/area/ScreenScaler.h"
#include "ui/forms/Dropdown.h"

#include <QDateTime>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("CreateNotificationDialog");

} // namespace

void NotificationScreen::Describe(Describer<NotificationScreen>& d) {
    d.Inject(&NotificationScreen::_structure, &NotificationScreen::_router, &NotificationScreen::_uiService,
             &NotificationScreen::_translator);
    d.Created(&NotificationScreen::Init);
}

Task<> NotificationScreen::Init() {
    _structure->ScreenUiContainer()->AddComponent<ScreenScaler>();
    _structure->ScreenUiContainer()->AddComponent<ScreenKeys>()->Back = Bind(this, &NotificationScreen::OnBack);
    _topPanel =
        co_await _uiService->CreateAsync<TopPanel>(ContainerType::SAFE_AREA, _translator->Message("#massNotification"),
                                                   Action<>(Bind(this, &NotificationScreen::OnBack)), true);
    const Ref<NotificationsPanel> panel =
        co_await _uiService->CreateAsync<NotificationsPanel>(ContainerType::SAFE_AREA);
    _topPanel->UpdateHierarchy();
    // The top panel's height is read a frame after the hierarchy update, so that the layout has
    // had time to settle; the list then starts below it. The wait is tied to the screen's destroy
    // token because the lines after it use the screen's members.
    co_await NextFrame(Owner()->DestroyToken());
    panel->Owner()->View().Write("topInset", _topPanel->Owner()->View().Read<qreal>("height"));
}

void NotificationScreen::OnBack() {
    _router->OpenBookList();
}

void NotificationItemPanel::Describe(Describer<NotificationItemPanel>& d) {
    d.Template("UI/Notifications/pfNotificationItemPanel.prefab@main");
    d.Bind("IndexText", &NotificationItemPanel::_indexText);
    d.Bind("TimeText", &NotificationItemPanel::_timeText);
    d.Bind("FilterText", &NotificationItemPanel::_filterText);
    d.Bind("TitleText", &NotificationItemPanel::_titleText);
    d.Bind("MessageText", &NotificationItemPanel::_messageText);
    d.Created(&NotificationItemPanel::Init);
}

void NotificationItemPanel::Init(int index, MassNotification notification) {
    // The stored seconds are shown in the local time zone of the machine, so one notification can
    // read differently on two machines.
    const QDateTime created = TimeUtils::FromTimestamp(notification.CreateTime).toLocalTime();
    _indexText->RenderText(QString::number(index) + ".");
    _timeText->RenderText("[" + created.toString(u"yyyy-MM-dd HH:mm:ss") + "]");
    // The filters appear as raw JSON, so a filter key that this code does not know is still shown.
    _filterText->RenderText(JsonUtils::ToJson(notification.Filters));
    _titleText->RenderText("[" + notification.Title + "]");
    _messageText->RenderText("[" + notification.Message + "]");
}

void NotificationsPanel::Describe(Describer<NotificationsPanel>& d) {
    d.Template("UI/Notifications/pfNotificationsPanel.prefab@main");
    d.Inject(&NotificationsPanel::_service, &NotificationsPanel::_dialogManager, &NotificationsPanel::_uiService);
    d.Bind("Content", &NotificationsPanel::_content);
    d.OnClick("CreateButton", &NotificationsPanel::OnCreateClick);
}

void NotificationsPanel::Start() {
    LoadNotifications();
}

Task<> NotificationsPanel::LoadNotifications() {
    // Keeps the panel alive while the request is under way, since its members are used after the
    // answer arrives.
    const Ref<NotificationsPanel> self = this;
    co_await UpdateNotifications(co_await _service->GetLast(LAST_COUNT));
}

Task<> NotificationsPanel::UpdateNotifications(QList<MassNotification> notifications) {
    // The old rows go first; without this each reload would append the list to itself. Rows are
    // numbered from 1 in the order of the answer, and an empty answer leaves an empty list.
    TransformExtensions::RemoveAllChildren(_content);
    for (int i = 0; i < notifications.size(); ++i) {
        _uiService->Create(UiModel::Create<NotificationItemPanel>(i + 1, notifications[i]).Container(_content));
    }
    // Nothing above is awaited, so this statement is what makes the function a coroutine and gives
    // it a Task to return.
    co_return;
}

void NotificationsPanel::OnCreateClick() {
    _dialogManager->ShowModal<CreateNotificationDialog>(
        CreateNotificationDialog::Callback([self = WeakRef<NotificationsPanel>(this)](MassNotification notification) {
            // The dialog holds this callback, so the panel is captured weakly and is not kept
            // alive by an open form. Once the panel is gone, nothing is sent to the service.
            const Ref<NotificationsPanel> panel = self.Lock();
            return panel ? panel->Schedule(std::move(notification)) : Task<>();
        }));
}

Task<> NotificationsPanel::Schedule(MassNotification notification) {
    const Ref<NotificationsPanel> self = this;
    co_await _service->Schedule(std::move(notification));
    // Reached only when scheduling succeeded, as an exception leaves at the line before. The
    // reload is not awaited, so the dialog need not wait for it, and a failed reload is not taken
    // for a failed scheduling.
    LoadNotifications();
}

void CreateNotificationDialog::Describe(Describer<CreateNotificationDialog>& d) {
    d.Template("UI/Notifications/pfCreateNotificationDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&CreateNotificationDialog::_dialogManager, &CreateNotificationDialog::_translator);
    d.Bind("TitleInput", &CreateNotificationDialog::_titleInput);
    d.Bind("DescriptionInput", &CreateNotificationDialog::_descriptionInput);
    d.Bind("AdminCheckbox", &CreateNotificationDialog::_adminCheckbox);
    d.Bind("ScheduleCheckbox", &CreateNotificationDialog::_scheduleCheckbox);
    d.Bind("LastVisitCheckbox", &CreateNotificationDialog::_lastVisitCheckbox);
    d.Bind("MassUpdateCheckbox", &CreateNotificationDialog::_massUpdateCheckbox);
    d.Bind("LastVisitInput", &CreateNotificationDialog::_lastVisitInput);
    d.Bind("LocaleDropdown", &CreateNotificationDialog::_localeDropdown);
    d.Bind("SaveButton", &CreateNotificationDialog::_saveButton);
    d.OnClick("SaveButton", &CreateNotificationDialog::OnSaveClick);
    d.OnClick("CloseButton", &CreateNotificationDialog::OnCloseClick);
    d.OnToggle("LastVisitCheckbox", &CreateNotificationDialog::OnLastVisitCheck);
    d.Created(&CreateNotificationDialog::Init);
}

void CreateNotificationDialog::Init(Callback callback) {
    _callback = std::move(callback);
    _request = New<FormSubmit>(this, _saveButton, FormSubmit::Kind::CREATE);
    _localeDropdown->AddOptions({{"ru", "ru"}, {"en", "en"}});
    _localeDropdown->SetValue("ru");
    _lastVisitInput->SetInteractable(false);
    // Taken last, after the default locale is set, so that the defaults count as part of the form
    // as shown and not as a change by the user.
    _shown = ShownForm(Owner());
}

void CreateNotificationDialog::OnLastVisitCheck(bool value) {
    // This state is more than looks: BuildNotification reads it to decide whether the last-visit
    // filter is sent.
    _lastVisitInput->SetInteractable(value);
}

MassNotification CreateNotificationDialog::BuildNotification() const {
    NotificationBuilder builder;
    builder.Locale(_localeDropdown->Value())
        .Title(_titleInput->Text())
        .Message(_descriptionInput->Text())
        .AdminOnly(_adminCheckbox->IsOn())
        .MassUpdate(_massUpdateCheckbox->IsOn())
        .IgnoreSchedule(_scheduleCheckbox->IsOn());
    // A disabled field adds no filter, whatever text is left in it. When enabled, " 7 " is trimmed
    // and stored as "7", while an empty text or "7.5" fails to convert and throws before anything
    // is sent.
    if (_lastVisitInput->IsInteractable()) {
        bool ok = false;
        const int days = _lastVisitInput->Text().trimmed().toInt(&ok);
        if (!ok) {
            throw ArgumentException("the last visit is no whole number: " + _lastVisitInput->Text());
        }
        builder.LastVisit(days);
    }
    return builder.Build();
}

void CreateNotificationDialog::OnSaveClick() {
    // A click during a running request is dropped, so that it does not start a second one.
    if (_request->Busy()) {
        return;
    }
    MassNotification notification;
    try {
        notification = BuildNotification();
    } catch (const ArgumentException&) {
        // Nothing is sent and the form stays open, so that the number can be mended.
        LOG->Warn("A notification was not sent", std::current_exception());
        _dialogManager->ShowModal<Alert>(_translator->Message("#notificationLastVisitNotWhole"), Action<>());
        return;
    }
    Send(std::move(notification));
}

/// A refusal is said in the notification's own words; a lost answer as every form says it, since the server may have
/// scheduled it: sending again then schedules it once.
Task<> CreateNotificationDialog::Send(MassNotification notification) {
    // OnSaveClick does not wait for this coroutine, so it holds its own reference to the dialog
    // until the request ends.
    const Ref<CreateNotificationDialog> self = this;
    // The lambda owns copies of the callback and the notification and passes on a fresh copy at
    // each call. It can therefore run again with the same content, even if the fields have been
    // edited since.
    co_await _request->SendUntilDone(
        [callback = _callback, notification = std::move(notification)] { return Scheduled(callback(notification)); });
}

// True means scheduled, false means refused and already reported here. Being static, it has no
// dialog members to use and resolves its services from AppContext.
Task<bool> CreateNotificationDialog::Scheduled(Task<> schedule) {
    try {
        co_await schedule;
    } catch (const ApiException& failure) {
        // Only a plain refusal by the API gets the alert below. A failure that did not come from
        // the API, a busy server or a too large request is rethrown for FormSubmit, as are
        // exceptions of other types, which this handler does not catch.
        if (!failure.FromApi() || failure.ServerBusy() || failure.TooLarge()) {
            throw;
        }
        LOG->Warn("A notification was not scheduled", std::current_exception());
        AppContext::Resolve<DialogManager>()->ShowModal<Alert>(
            AppContext::Resolve<IL10nService>()->Message("#notificationScheduleFailed"), Action<>());
        co_return false;
    }
    co_return true;
}

void CreateNotificationDialog::OnCloseClick() {
    // Close is handed over as an action instead of being called here, so that the form is hidden
    // only if the user does not choose to keep it.
    CloseUnlessKept(*_dialogManager.Require(), *_translator, _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })));
}

void CreateNotificationDialog::Close() {
    _dialogManager->Hide(this);
}

} // namespace Taleon::Editor
