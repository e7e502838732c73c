#pragma once

#include "core/ioc/Injection.h"

namespace Taleon {

class InputField;

/// One way to have a line of text entered. A negative length means no limit.
class KeyboardAdapter {
public:
    virtual ~KeyboardAdapter() = default;
    virtual void StartInput(Action<QString> onFinishInput, const QString& initialText = {}, int length = -1) = 0;
    /// Ends the entry without its callback.
    virtual void Destroy() = 0;
};

/// Asks for a line of text through the adapter that the container holds.
class KeyboardService final : public Component, public KeyboardAdapter {
public:
    static void Describe(Injections<KeyboardService>& d) { d.Inject(&KeyboardService::_adapter); }

    void StartInput(Action<QString> onFinishInput, const QString& initialText = {}, int length = -1) override {
        _adapter->StartInput(std::move(onFinishInput), initialText, length);
    }
    void Destroy() override { _adapter->Destroy(); }

private:
    void Awake() override;

    Ref<KeyboardAdapter> _adapter;
};

/// Takes its text from SetMessage, as often as that is called.
class FakeKeyboardAdapter final : public Component, public KeyboardAdapter {
public:
    void StartInput(Action<QString> onFinishInput, const QString& = {}, int = -1) override {
        _callback = std::move(onFinishInput);
    }
    void Destroy() override { _callback = nullptr; }
    void SetMessage(const QString& message);

private:
    Action<QString> _callback;
};

/// Shows an input field on the current screen until its editing ends.
class StandaloneKeyboardAdapter final : public Object, public KeyboardAdapter {
public:
    void StartInput(Action<QString> onFinishInput, const QString& initialText = {}, int length = -1) override;
    void Destroy() override;

private:
    Ref<InputField> _inputField;
};

/// For the on-screen keyboard, which the focused field brings up and which knows no limit: a text that is too long is
/// offered once more, cut short.
class TouchKeyboardAdapter final : public Component, public KeyboardAdapter {
public:
    void StartInput(Action<QString> onFinishInput, const QString& initialText = {}, int length = -1) override;
    void Destroy() override { _keyboard.Destroy(); }

    static QString TruncateMessage(const QString& message, int length);

private:
    StandaloneKeyboardAdapter _keyboard;
};

} // namespace Taleon
