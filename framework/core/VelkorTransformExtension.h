#pragma once
// Emptying a parent before a list or a model is rebuilt under it.
//
// Destroy is deferred to the end of the frame, so the doomed children stay counted and
// indexable while these run, and children added right after the call sit behind them until
// the frame's destruction step. An index out of range is logged and skipped.
namespace engine {
class Transform;
}

class VelkorTransformExtension {
public:
    // Every child.
    static void ClearChild(engine::Transform* transform);
    // Children from StartIdx to the last one; nothing when StartIdx is at or past the count.
    static void ClearChild(engine::Transform* transform, int StartIdx);
    // Children from StartIdx up to, not including, EndIdx; the count is not consulted, so EndIdx
    // must not pass it.
    static void ClearChild(engine::Transform* transform, int StartIdx, int EndIdx);
};
