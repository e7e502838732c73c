#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/liveops/notifications/MassNotification.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class IEditorRouter;
class FormSubmit;
class MassNotificationService;
class TopPanel;

/// The notifications scheduled last, under the top panel, with a way back to the book list.
class NotificationScreen final : public Component {
public:
    static void Describe(Describer<NotificationScreen>& d);
    Task<> Init();
    void OnBack();

private:
    Ref<ScreenStructureManager> _structure;
    Ref<IEditorRouter> _router;
    Ref<UIService> _uiService;
    Ref<IL10nService> _translator;
    Ref<TopPanel> _topPanel;
};

/// One scheduled notification: its number, time, filters, title and message.
class NotificationItemPanel final : public Component {
public:
    static void Describe(Describer<NotificationItemPanel>& d);
    void Init(int index, MassNotification notification);

private:
    Ref<UILabel> _indexText;
    Ref<UILabel> _timeText;
    Ref<UILabel> _filterText;
    Ref<UILabel> _titleText;
    Ref<UILabel> _messageText;
};

/// The list of the last notifications and the button that writes a new one.
class NotificationsPanel final : public Component {
public:
    static constexpr int LAST_COUNT = 30;

    static void Describe(Describer<NotificationsPanel>& d);
    void OnCreateClick();
    Task<> UpdateNotifications(QList<MassNotification> notifications);

private:
    void Start() override;
    Task<> LoadNotifications();
    /// Schedules the notification and then reads the list again; a failure reaches the dialog, which stays open.
    Task<> Schedule(MassNotification notification);

    Ref<MassNotificationService> _service;
    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<SceneObject> _content;
};

/// The form of a new notification. It closes once the server has scheduled it; a failure keeps it open and says so.
class CreateNotificationDialog final : public Component {
public:
    using Callback = std::function<Task<>(MassNotification)>;

    static void Describe(Describer<CreateNotificationDialog>& d);
    void Init(Callback callback);

    void OnSaveClick();
    void OnCloseClick();
    void OnLastVisitCheck(bool value);
    void Close();

    MassNotification BuildNotification() const;

private:
    Task<> Send(MassNotification notification);
    static Task<bool> Scheduled(Task<> schedule);

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<InputField> _titleInput;
    Ref<InputField> _descriptionInput;
    Ref<Toggle> _adminCheckbox;
    Ref<Toggle> _scheduleCheckbox;
    Ref<Toggle> _lastVisitCheckbox;
    Ref<Toggle> _massUpdateCheckbox;
    Ref<InputField> _lastVisitInput;
    Ref<Dropdown> _localeDropdown;
    ShownForm _shown;
    Ref<Button> _saveButton;
    Callback _callback;
    Ref<FormSubmit> _request;
};

} // namespace Taleon::Editor
