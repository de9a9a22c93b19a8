/*
 * Registers the data asset classes with the database, pairing each class with a name that repeats
 * the class name. The abstract bases GameProduct and SkinProduct are absent, since no object of
 * either can exist, while InventoryItem is both a base class and a kind of its own. The headers of
 * the classes are included because the template call is instantiated here once for each of them.
 */
#include "Scripts/ScriptableObjects/GameAssetKinds.h"

#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/ScriptableObjects/BoatSkin.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/DiamondProduct.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/ScriptableObjects/GameMissionInfo.h"
#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/MoneyProduct.h"
#include "Scripts/ScriptableObjects/PeletItem.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "Scripts/ScriptableObjects/QuestItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/ScriptableObjects/TerpalItem.h"
#include "Scripts/ScriptableObjects/UpdateLog.h"
#include "Scripts/ScriptableObjects/WarungSkinItem.h"

// A new asset class needs two things here: its include above and a line below. The name is a plain
// string that the compiler does not compare with the class, so a slip in it still builds.
void RegisterGameAssetKinds(engine::AssetDatabase& db) {
    db.RegisterKind<InventoryItem>("InventoryItem");
    db.RegisterKind<BigFishItem>("BigFishItem");
    db.RegisterKind<SmallFishItem>("SmallFishItem");
    db.RegisterKind<FoodItem>("FoodItem");
    db.RegisterKind<QuestItem>("QuestItem");
    db.RegisterKind<PeletItem>("PeletItem");
    db.RegisterKind<LumboSkinItem>("LumboSkinItem");
    db.RegisterKind<ChairSkinItem>("ChairSkinItem");
    db.RegisterKind<RoofSkinItem>("RoofSkinItem");
    db.RegisterKind<GateSkinItem>("GateSkinItem");
    db.RegisterKind<LoketSkinItem>("LoketSkinItem");
    db.RegisterKind<WarungSkinItem>("WarungSkinItem");
    db.RegisterKind<TerpalItem>("TerpalItem");
    db.RegisterKind<PlayerSkin>("PlayerSkin");
    db.RegisterKind<BikeSkin>("BikeSkin");
    db.RegisterKind<BoatSkin>("BoatSkin");
    db.RegisterKind<MoneyProduct>("MoneyProduct");
    db.RegisterKind<DiamondProduct>("DiamondProduct");
    db.RegisterKind<ItemBundle>("ItemBundle");
    db.RegisterKind<UpdateLog>("UpdateLog");
    db.RegisterKind<GameMissionInfo>("GameMissionInfo");
}
