#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "platform/json/Json.h"

namespace Taleon {

/// One catalogue entry as a preset wears it: shifted, and scaled in steps.
struct CharactersTabItem {
    QString Id;
    int PosX = 0;
    int PosY = 0;
    int ScaleX = 0;
    int ScaleY = 0;

    bool operator==(const CharactersTabItem&) const = default;
    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(PosX), FIELD(PosY), FIELD(ScaleX), FIELD(ScaleY));
};

struct AppearanceItem : CharactersTabItem {
    Ref<AppearanceItem> Clone() const { return New<AppearanceItem>(*this); }
};

struct ClothesItem : CharactersTabItem {};

/// What the two kinds of preset share: a named set of items, at most one of each type.
template <class PresetType, class ItemType, class Item>
struct Preset {
    QString Name; ///< That of a race variant ends in the race's code.
    PresetType Type = PresetType::ALL;
    bool Default = false; ///< The character starts with this preset for its type.
    Taleon::RaceType RaceType = Taleon::RaceType::NONE;
    bool RaceDependent = false;
    OrderedMap<ItemType, Ref<Item>> Items;

    bool IsEmpty() const { return Items.IsEmpty(); }
    Ref<Item> FindItem(ItemType itemType) const { return Items.Get(itemType); }
    void PutItem(ItemType itemType, Ref<Item> item) { Items.Set(itemType, std::move(item)); }
    bool ContainsAnyItem(ItemType itemType) const { return Items.Contains(itemType); }
    /// A null id stands for "no item of this type".
    bool ContainsItem(ItemType itemType, const QString& id) const {
        const Ref<Item> item = FindItem(itemType);
        return item ? item->Id == id : id.isNull();
    }
};

/// Body, face, hair and face details.
struct AppearancePreset : Preset<AppearancePresetType, AppearanceItemType, AppearanceItem> {
    Taleon::FaceType FaceType{};

    /// A copy with items of its own.
    Ref<AppearancePreset> Copy() const;
    /// Throws for an item that no character can be without.
    void RemoveItem(AppearanceItemType itemType);

    JsonValue ToJson() const;
    static constexpr auto FIELDS = Fields(FIELD(Name), FIELD(RaceType), FIELD(Type), FIELD(Default),
                                          FIELD(RaceDependent), FIELD(Items), FIELD(FaceType));
};

/// Clothes, accessories and body props.
struct ClothesPreset : Preset<ClothesPresetType, ClothesItemType, ClothesItem> {
    Taleon::BodyType BodyType{};

    /// A copy that shares this preset's items.
    Ref<ClothesPreset> Copy() const { return New<ClothesPreset>(*this); }
    Ref<ClothesItem> RequireItem(ClothesItemType itemType) const;
    void RemoveItem(ClothesItemType itemType) { Items.Remove(itemType); }

    JsonValue ToJson() const;
    static constexpr auto FIELDS = Fields(FIELD(Name), FIELD(Type), FIELD(Default), FIELD(Items), FIELD(BodyType),
                                          FIELD(RaceDependent), FIELD(RaceType));
};

using AppearancePresets = std::vector<Ref<AppearancePreset>>;
using ClothesPresets = std::vector<Ref<ClothesPreset>>;

} // namespace Taleon
