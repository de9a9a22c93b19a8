/*
 * Pairs each enumeration with a table of names and a codec, so that data holds words instead of
 * numbers. A new enumerator needs a row in its table as well, and changing a name in a table means
 * changing the data that uses it.
 */
#pragma once
// The enumerations of the item and product definitions, written by name in the data files.
#include "engine/data/AssetDatabase.h"

// MoneyDiamond is the default of items and bundles, but their purchase methods refuse it: a buyer
// has to name Money or Diamond.
enum class ItemCurrencyUsage { MoneyDiamond, Money, Diamond };
enum class ItemRarity { Biasa, Murah, Mahal, Langka };
enum class SkinType { Male, Mascular, Fat, Kid, Female };

template <> struct engine::json::EnumNames<ItemCurrencyUsage> {
    // Values are matched with names by these pairs, not by position, so the order of the rows may
    // differ from the enumeration.
    static constexpr std::pair<ItemCurrencyUsage, const char*> Table[] = {
        {ItemCurrencyUsage::MoneyDiamond, "MoneyDiamond"},
        {ItemCurrencyUsage::Money, "Money"},
        {ItemCurrencyUsage::Diamond, "Diamond"}};
};
// The codec follows its name table, because a specialisation must be declared before anything
// instantiates it.
template <>
struct engine::json::Codec<ItemCurrencyUsage> : engine::json::NamedEnumCodec<ItemCurrencyUsage> {};

template <> struct engine::json::EnumNames<ItemRarity> {
    static constexpr std::pair<ItemRarity, const char*> Table[] = {{ItemRarity::Biasa, "Biasa"},
                                                                   {ItemRarity::Murah, "Murah"},
                                                                   {ItemRarity::Mahal, "Mahal"},
                                                                   {ItemRarity::Langka, "Langka"}};
};
template <> struct engine::json::Codec<ItemRarity> : engine::json::NamedEnumCodec<ItemRarity> {};

template <> struct engine::json::EnumNames<SkinType> {
    static constexpr std::pair<SkinType, const char*> Table[] = {{SkinType::Male, "Male"},
                                                                 {SkinType::Mascular, "Mascular"},
                                                                 {SkinType::Fat, "Fat"},
                                                                 {SkinType::Kid, "Kid"},
                                                                 {SkinType::Female, "Female"}};
};
template <> struct engine::json::Codec<SkinType> : engine::json::NamedEnumCodec<SkinType> {};
