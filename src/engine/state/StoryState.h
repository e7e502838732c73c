#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "engine/state/Inventory.h"
#include "engine/state/StoredKeys.h"

namespace Taleon {

/// How one actor looks and is called at this point of the story.
struct CharacterState {
    OrderedMap<ClothesPresetType, QString> Clothes;
    OrderedMap<AppearancePresetType, QString> Appearance;
    QString CustomAppearance;
    EmotionType Emotion = EmotionType::NEUTRAL;
    QString Name;     ///< Chosen by the reader.
    QString RaceType; ///< The name of a `RaceType` member.
    bool IsSilhouette = false;
    int BallonPosY = 0;

    JsonValue ToJson() const;
    static constexpr auto FIELDS = Fields(FIELD(Clothes), FIELD(Appearance), FIELD(CustomAppearance), FIELD(Emotion),
                                          FIELD(Name), FIELD(RaceType), FIELD(IsSilhouette), FIELD(BallonPosY));
};

/// The open phone or video overlay, with its record in JSON form.
struct Overlay {
    QString Name;
    OrderedMap<QString, JsonValue> Parameters;

    void Update(const QString& name, const OrderedMap<QString, JsonValue>& parameters = {}) {
        Name = name;
        Parameters = parameters;
    }
    void Clear() { Update(QLatin1String("")); }
    JsonValue GetValue(const QString& name, const JsonValue& fallback = {}) const {
        return Parameters.Get(name, fallback);
    }

    JsonValue ToJson() const;
    static constexpr auto FIELDS = Fields(FIELD(Name), FIELD(Parameters));
};

/// The zoom in force, and where the background stood before the first one.
struct ZoomStateModel {
    bool Zoomed = false;
    int Scale = 0;
    int PosX = 0;
    int PosY = 0;
    float OriginalPosX = 0;
    float OriginalPosY = 0;
    float OriginalScale = 0;

    bool operator==(const ZoomStateModel&) const = default;

    /// The state of a background that has just been shown.
    static Ref<ZoomStateModel> Default() { return New<ZoomStateModel>(ZoomStateModel{.Scale = 1}); }

    static constexpr auto FIELDS = Fields(FIELD(Zoomed), FIELD(Scale), FIELD(PosX), FIELD(PosY), FIELD(OriginalPosX),
                                          FIELD(OriginalPosY), FIELD(OriginalScale));
};

/// Everything that the server keeps of one reader's way through one book. A null text is left out of its JSON.
struct StoryState {
    /// How many changes the chapter's writers have made to it since it was made: where the number is the same, so is
    /// the state, and the engine tells a loop that came round with nothing changed by it, whatever the state holds.
    /// Each writer counts what it changes (`Changed`); counting a write that changed nothing only costs a reading of
    /// the whole state where the engine compares it. Not part of the record.
    std::uint64_t Changes = 0;

    void Changed() { ++Changes; }
    /// Counts the write where it changes the value, and tells whether it did.
    template <class T>
    bool Change(T& member, const std::type_identity_t<T>& value) {
        if (member == value) {
            return false;
        }
        member = value;
        Changed();
        return true;
    }
    /// Writes the entry under the key that the map holds the name by, counting it where it changes the state.
    template <class Value>
    void ChangeEntry(OrderedMap<QString, Value>& map, const QString& name, const std::type_identity_t<Value>& value) {
        const QString key = StoredKeys::KeyOf(map, name);
        if (Value* existing = map.Find(key)) {
            Change(*existing, value);
        } else {
            map.Set(key, value);
            Changed();
        }
    }

    OrderedMap<QString, JsonValue> Variables;
    OrderedMap<QString, Ref<CharacterState>> Characters;
    OrderedMap<QString, QString> Choices; ///< Choice id to the number of the option taken.
    OrderedMap<QString, int> Relations;
    OrderedMap<QString, QString> RelationTypes;
    OrderedMap<QString, int> Properties;
    std::optional<OrderedMap<QString, int>> PropertiesOnStartEpisode;
    Ref<Taleon::Inventory> Inventory = New<Taleon::Inventory>();
    Ref<Taleon::Overlay> Overlay = New<Taleon::Overlay>();
    QString Background;
    OrderedMap<QString, QString> BackAnimations;
    OrderedMap<QString, QString> ShownBackElements;  ///< Background to element names joined by "+".
    OrderedMap<QString, QString> HiddenBackElements; ///< Likewise.
    QString Actor;
    int Camera = 0;
    QString Music;
    QString Ambient;
    QString HeroName;
    QString AltName;
    bool ShowAltName = false;
    bool Blur = false;
    int BackgroundIn = 0;
    int BackgroundOut = 0;
    QString Effect;
    QString AltHero; ///< The actor who plays the hero for now.
    Ref<ZoomStateModel> ZoomBackground;
    int AuthorBallonPosY = 0;
    int VideoBackgroundLockTime = 0;
    bool VideoBackgroundLoop = false;

    JsonValue ToJson() const;
    static constexpr auto FIELDS =
        Fields(FIELD(Variables), FIELD(Characters), FIELD(Choices), FIELD(Relations), FIELD(RelationTypes),
               FIELD(Properties), FIELD(PropertiesOnStartEpisode), FIELD(Inventory), FIELD(Overlay), FIELD(Background),
               FIELD(BackAnimations), FIELD(ShownBackElements), FIELD(HiddenBackElements), FIELD(Actor), FIELD(Camera),
               FIELD(Music), FIELD(Ambient), FIELD(HeroName), FIELD(AltName), FIELD(ShowAltName), FIELD(Blur),
               FIELD(BackgroundIn), FIELD(BackgroundOut), FIELD(Effect), FIELD(AltHero), FIELD(ZoomBackground),
               FIELD(AuthorBallonPosY), FIELD(VideoBackgroundLockTime), FIELD(VideoBackgroundLoop));
};

} // namespace Taleon
