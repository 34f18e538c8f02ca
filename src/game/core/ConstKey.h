/*
 * Gathers limits, table row ids, separators, server paths, preference keys, clock ids, folders and
 * tags as compile-time constants, with no logic of its own. Most values are texts matched against
 * something outside the program, such as a stored save, a server or content. Renaming a constant
 * is therefore a matter of code alone, while changing its value also affects data that already
 * exists.
 */
#pragma once

/// Names and small constants that a writer and a reader must agree on. Event names are in events/Events.h.
namespace game::ConstKey {

inline constexpr int maxChapter = 13;
inline constexpr int breakWeaponPartMaxLevel = 50;
inline constexpr int WeaponPartMaxLevel = 6;

// Rows of the Constant table
inline constexpr int DB_ENERGY = 1;
// Row ids are data, not a running count: the named ones go from 3 to 6, so they cannot be walked
// as a range.
inline constexpr int DB_SKIPGOLD = 2;
inline constexpr int DB_PASSEDMISSIONGOLD = 3;
inline constexpr int DB_RECOMMAND_WEAPON = 6;

// Separators in configuration text
inline constexpr char Spite0 = '_';
inline constexpr char Spite1 = '#';
inline constexpr char Spite2 = ',';
// PlotSystem and PlotWindowUI split at '_' and '|' with literals of their own, so changing Spite0
// or Spite3 does not change how plots are read.
inline constexpr char Spite3 = '|';
inline constexpr char Spite4 = '*';
inline constexpr char Spite5 = '/';
inline constexpr char Spite6 = '$';

// Paths on the game server
inline constexpr char url_Server_CloudSql[] = "api/v1/user/archives";
// These paths have no slash at either end, so the code that joins one to a host must supply the
// slash between them.
inline constexpr char url_Server_Mail[] = "api/v1/ope/mail";
inline constexpr char url_Server_Tag[] = "api/v1/user/tag";
inline constexpr char url_Server_CDKey[] = "api/v1/activity/redeem";
inline constexpr char SignInServer[] = "api/v1/user/login";
inline constexpr char BindServer[] = "api/v1/user/bind";
inline constexpr char UnBindServer[] = "api/v1/user/unbind";

// Keys of stored preferences
inline constexpr char PlayerServerData[] = "PlayerServerData";
// A preference is found by its exact text. With a changed value, what players have already stored
// under the old text is no longer found.
inline constexpr char PlayerServerEndTime[] = "PlayerServerEndTime";
inline constexpr char PlayerServerToken[] = "PlayerServerToken";
inline constexpr char PlayerServerUID[] = "PlayerServerUID";
// The stored text differs from the constant's name here, so look for "MapEditorLastLevelID" when
// inspecting stored preferences.
inline constexpr char LOCAL_LEVEL_ID[] = "MapEditorLastLevelID";
inline constexpr char UNLOCK_CHAPTER[] = "UNLOCK_CHAPTER";
inline constexpr char LastLoginDay[] = "LastLoginDay";
inline constexpr char FGALoginType[] = "FGALoginType";
inline constexpr char AppleLoginSuccess[] = "AppleLoginSuccess";
inline constexpr char FaceBookLoginSuccess[] = "FaceBookLoginSuccess";
inline constexpr char Language_LOGO[] = "Language_LOGO";
inline constexpr char SubState[] = "SubState";
// The spelling is part of the key: "SealItemRedPoint" would be a different preference, and the
// stored one would go unread.
inline constexpr char SealItemRedPoing[] = "SealItemRedPoing";
inline constexpr char SealGetItemRedPoint[] = "SealGetItemRedPoint";
inline constexpr char GetMagickaRedPoint[] = "GetMagickaRedPoint";
inline constexpr char BagMagickaRedPoint[] = "BagMagickaRedPoint";
inline constexpr char PVPModeSelect[] = "PVPModeSelect";
inline constexpr char PVPMapLevelSelect[] = "PVPMapLevelSelect";
inline constexpr char PVPMapLevelSelectRedPoint[] = "PVPMapLevelSelectRedPoint";
inline constexpr char PVPModeEntryRedPointClicked[] = "PVPModeEntryRedPointClicked";
inline constexpr char PVPCloseMapLevelSelect[] = "PVPCloseMapLevelSelect";
inline constexpr char NewSeasonPVPItemRedPoint[] = "NewSeasonPVPItemRedPoint";
inline constexpr char NewSeasonGVEItemRedPoint[] = "NewSeasonGVEItemRedPoint";
inline constexpr char NewEquipmentUnlock[] = "NewEquipmentUnlock";
inline constexpr char RoleSuitUnlock[] = "RoleSuitUnlock";
inline constexpr char RoleSuitPassiveSkillUnlock[] = "RoleSuitPassiveSkillUnlock";
inline constexpr char IsNeedRequestPVPServer[] = "IsNeedRequestPVPServer";
inline constexpr char lastRequestPVPServerTime[] = "lastRequestPVPServerTime";
// A preference key in spite of its prefix; the names of events are kept in events/Events.h.
inline constexpr char Event_PVP_SeasonHistoryRankSave[] = "Event_PVP_SeasonHistoryRankSave";
inline constexpr char PlayerPrefs_FirstEnterGVE[] = "PlayerPrefs_FirstEnterGVE";
inline constexpr char Event_GVE_TimeLimitMagickaEnd[] = "Event_GVE_TimeLimitMagickaEnd";
inline constexpr char FirstLoginTime[] = "FirstLoginTime";
inline constexpr char GVEDifCount[] = "GVEDifCount";
inline constexpr char HourRankListScoreChange[] = "HourRankListScoreChange";
inline constexpr char WeekRankListScoreChange[] = "WeekRankListScoreChange";
inline constexpr char DayRankListScoreChange[] = "DayRankListScoreChange";
inline constexpr char UpDateDataVersion[] = "UpDateDataVersion";
inline constexpr char SpecialDiscountWeaponInfo[] = "SpecialDiscountWeaponInfo";
// This key begins with the whole of the previous one, so the two must be compared in full. A
// search by prefix for "SpecialDiscountWeaponInfo" would match both; the NormalDiscount pair is
// alike.
inline constexpr char SpecialDiscountWeaponInfoID[] = "SpecialDiscountWeaponInfoID";
inline constexpr char NormalDiscountWeaponInfo[] = "NormalDiscountWeaponInfo";
inline constexpr char NormalDiscountWeaponInfoID[] = "NormalDiscountWeaponInfoID";
inline constexpr char IsNewUser[] = "IsNewUser";
inline constexpr char PushSpecialGift[] = "PushSpecialGift";
inline constexpr char GoldPigTip[] = "GoldPigTip";
/// Set while a won card pack waits to be seen.
inline constexpr char GetSkillCardPack[] = "GetSkillCardPack";

// Ids of persistent clocks; the first two are suffixes. Saves hold these texts, misspelling included.
inline constexpr char StartTimeName[] = "start";
// As a suffix it follows another id: a clock "Shop" would have the ids "Shopstart" and "Shopend".
inline constexpr char EndTimeName[] = "end";
inline constexpr char GiftPVEEndTime[] = "GiftPVEEndTime";
// The text differs from the constant's name and from GiftPVEEndTime's text by a single letter's
// place, and it must stay distinct from the latter, or both gifts would share one clock.
inline constexpr char GiftPVPEndTime[] = "GiftPVEPndTime";
inline constexpr char SwitchDay[] = "SwitchDay";
inline constexpr char Mail[] = "Mail";
inline constexpr char WeekRankEndTime[] = "WeekRankEndTime";

// Resource folders
inline constexpr char AIGoodsHead[] = "AIGoods/Head/";
// Each folder ends in a slash, so a resource name is appended directly: "AIGoods/Hand/" and "Bow"
// give "AIGoods/Hand/Bow".
inline constexpr char AIGoodsHand[] = "AIGoods/Hand/";
inline constexpr char AIGoodsBack[] = "AIGoods/Back/";
inline constexpr char AITexture[] = "AITexture/";
inline constexpr char EquipmentIconPath[] = "UI/PVPEquipmentIcon/";

// Entity tags and animator parameters
inline constexpr char Tag_Fire_Arrow[] = "FireArrow";
// Content carries the text "DeadPeople", not the constant's name, so a changed value must be
// changed there too.
inline constexpr char Tag_Ai_Dead[] = "DeadPeople";
inline constexpr char Ui_Role_Any_State[] = "anyState";
inline constexpr char Ui_Role_Idle_Random[] = "idleRandom";

}  // namespace game::ConstKey
