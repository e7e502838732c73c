#pragma once

namespace Taleon {

/// Up to 32 flags, named by the members of an enumeration whose values are bit numbers.
template <class T>
class BitFieldEnum {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");

public:
    bool IsSet(T index) const { return (_bitField & Mask(index)) != 0; }
    void SetBit(T index, bool value) { _bitField = value ? _bitField | Mask(index) : _bitField & ~Mask(index); }

    int RawValue() const { return static_cast<int>(_bitField); }
    void SetRawValue(int value) { _bitField = static_cast<quint32>(value); }

private:
    static quint32 Mask(T index) { return 1U << (static_cast<quint32>(index) % 32); }

    quint32 _bitField = 0;
};

} // namespace Taleon
