#pragma once
// A development scene for the cloud save: signs in, reads every record from the cloud one by
// one, shows what it is doing, and sends money and nickname changes to the cloud.
#include "engine/core/World.h"
#include "engine/platform/CloudSave.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/data/GameData.h"

#include <functional>
#include <string>
#include <vector>

class GPGSTest : public engine::Component {
    ENGINE_TYPE(GPGSTest)
public:
    engine::Handle<engine::ui::Text> LoadText, SaveText, LoadStatusText, SaveStatusText;
    engine::Handle<engine::ui::InputField> MoneyInput, UserNameInput;
    bool SendLoadLog = false;
    std::string LoadLogText;
    bool SendSaveLog = false;
    std::string SaveLogText;
    bool UpdateLoads = false, UpdateSaves = false;
    std::vector<std::string> Loads, Saves;
    Velkor::Data::GameData* DATA = nullptr;

    void Start() override;
    void Update() override;

    void OnSignInResult(engine::SignInStatus status);
    void LoadData();
    void SaveData();
    void SaveDataParrarel();
    void SetMoney(const std::string& Count);
    void SetNickName(const std::string& Name);
    void Load(Velkor::Data::BaseData& data, std::function<void(bool)> onLoaded);
    void Save(Velkor::Data::BaseData& data, std::function<void(bool)> OnCompleted);
    void LoadLog(const std::string& text);
    void SaveLog(const std::string& text);
    void AddLoad(const std::string& key);
    void RemoveLoad(const std::string& key);
    void AddSave(const std::string& key);
    void RemoveSave(const std::string& key);
    engine::Routine ILoadData(Velkor::Data::GameData* data, std::function<void(bool)> done);
    engine::Routine ISaveData(Velkor::Data::GameData* data, std::function<void(bool)> done);
};

// Shows one object of a list at a time, picked with the number keys.
class moxelTester : public engine::Component {
    ENGINE_TYPE(moxelTester)
public:
    std::vector<engine::Handle<engine::GameObject>> gameObjects;
    void Update() override;
    void Select(int index);
};
