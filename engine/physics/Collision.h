#pragma once
// What a contact call hands over: the other side of the contact. Lives for the call only.
namespace engine {

class Collider;
class GameObject;

struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

} // namespace engine
