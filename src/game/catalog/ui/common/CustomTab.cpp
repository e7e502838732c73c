/*
 * Shows a titled tab in one of two looks and hands its taps to the owner's callback. The base
 * class keeps both callbacks, of which `LibraryTab` calls the one with the name and `GalleryTab`
 * the plain one.
 */
#include "game/catalog/ui/common/CustomTab.h"

namespace Taleon {

void CustomTab::Describe(Describer<CustomTab>& d) {
    d.Template("UI/Panel/Home/Library/pfCustomTab@embededsync");
    d.Bind("Selected", &CustomTab::_selected);
    d.Bind("NotSelected", &CustomTab::_notSelected);
    d.Bind("LabelTC", &CustomTab::_label);
    d.Created(&CustomTab::Init);
}

void CustomTab::Init(const QString& title) {
    // Kept as given, so a `LibraryTab` reports exactly the string that its owner passed in.
    _name = title;
    _label->SetText(title);
}

void CustomTab::ClickCallback(Action<QString> onClickName, Action<> onClick) {
    // Both are replaced together, so passing an empty one removes an earlier callback.
    _onClickName = std::move(onClickName);
    _onClick = std::move(onClick);
}

void CustomTab::SetSelected(bool selected) {
    _selected->SetActive(selected);
    _notSelected->SetActive(!selected);
}

void LibraryTab::Describe(Describer<LibraryTab>& d) {
    d.Base<CustomTab>();
    d.OnClick("", &LibraryTab::OnGenreClick);
}

void LibraryTab::OnGenreClick() {
    if (_onClickName) {
        _onClickName(_name);
    }
}

void GalleryTab::Describe(Describer<GalleryTab>& d) {
    d.Base<CustomTab>();
    d.OnClick("", &GalleryTab::OnBookClick);
}

void GalleryTab::OnBookClick() {
    if (_onClick) {
        _onClick();
    }
}

} // namespace Taleon
