// Bullet's tree broadphase, taking new objects into its tree in batches, and its pair cache,
// letting a proxy's pairs go without a pass over all pairs.
#include "engine/physics/PhysicsInternal.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Three 10-bit numbers interleaved: close codes are close in space.
uint32_t spreadBits(uint32_t v) {
    v &= 0x3ffu;
    v = (v | (v << 16)) & 0x030000ffu;
    v = (v | (v << 8)) & 0x0300f00fu;
    v = (v | (v << 4)) & 0x030c30c3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

// The batch along a curve through space, then its middle first, then the middles of the two
// halves, and so on: each round of inserts splits the leaves of the last, so the tree's depth
// grows with the logarithm of the batch.
std::vector<btDbvtProxy*> spreadOrder(const std::vector<btDbvtProxy*>& batch) {
    btVector3 lo = batch.front()->m_aabbMin + batch.front()->m_aabbMax;
    btVector3 hi = lo;
    for (const btDbvtProxy* p : batch) {
        const btVector3 c = p->m_aabbMin + p->m_aabbMax;
        lo.setMin(c);
        hi.setMax(c);
    }
    std::vector<std::pair<uint32_t, uint32_t>> keyed(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const btVector3 c = batch[i]->m_aabbMin + batch[i]->m_aabbMax;
        uint32_t code = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar extent = hi[axis] - lo[axis];
            const btScalar t = extent > 0 ? (c[axis] - lo[axis]) / extent : btScalar(0);
            code |= spreadBits(uint32_t(btMax(btScalar(0), btMin(btScalar(1), t)) * 1023)) << axis;
        }
        keyed[i] = {code, uint32_t(i)};
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<btDbvtProxy*> order;
    order.reserve(batch.size());
    std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, batch.size()}};
    for (std::size_t next = 0; next < ranges.size(); ++next) {
        const auto [begin, end] = ranges[next];
        if (begin == end) continue;
        const std::size_t mid = begin + (end - begin) / 2;
        order.push_back(batch[keyed[mid].second]);
        ranges.emplace_back(begin, mid);
        ranges.emplace_back(mid + 1, end);
    }
    return order;
}

// Bullet's own pair finding for a new proxy, leaving out the proxies made after it.
struct NewPairs : btDbvt::ICollide {
    btDbvtBroadphase* broadphase = nullptr;
    btDbvtProxy* proxy = nullptr;
    void Process(const btDbvtNode* n) override {
        auto* other = static_cast<btDbvtProxy*>(n->data);
        if (other == proxy || other->m_uniqueId > proxy->m_uniqueId) return;
        broadphase->m_paircache->addOverlappingPair(other, proxy);
        ++broadphase->m_newpairs;
    }
};

} // namespace

btBroadphaseProxy* BatchingBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int,
                                                   void* userPtr, int group, int mask, btDispatcher*) {
    // Made as Bullet makes it (it frees the proxy itself), its place in the tree left for later.
    auto* proxy =
        new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabbMin, aabbMax, userPtr, group, mask);
    proxy->stage = m_stageCurrent;
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = nullptr;
    btDbvtProxy*& stage = m_stageRoots[m_stageCurrent];
    proxy->links[0] = nullptr;
    proxy->links[1] = stage;
    if (stage) stage->links[0] = proxy;
    stage = proxy;
    pending_.push_back(proxy);
    return proxy;
}

void BatchingBroadphase::Flush(bool findPairs) {
    if (pending_.empty()) return;
    std::vector<btDbvtProxy*> batch = std::move(pending_);
    pending_.clear();
    auto insert = [this](btDbvtProxy* p) {
        p->leaf = m_sets[0].insert(btDbvtVolume::FromMM(p->m_aabbMin, p->m_aabbMax), p);
    };
    if (batch.size() < SpreadFrom) {
        for (btDbvtProxy* p : batch)
            insert(p);
    } else {
        for (btDbvtProxy* p : spreadOrder(batch))
            insert(p);
    }
    if (!findPairs || m_deferedcollide) return;
    NewPairs pairs;
    pairs.broadphase = this;
    for (btDbvtProxy* p : batch) {
        pairs.proxy = p;
        ATTRIBUTE_ALIGNED16(btDbvtVolume) volume = btDbvtVolume::FromMM(p->m_aabbMin, p->m_aabbMax);
        m_sets[0].collideTV(m_sets[0].m_root, volume, pairs);
        m_sets[1].collideTV(m_sets[1].m_root, volume, pairs);
    }
}

void BatchingBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    Flush();
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void BatchingBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                 btDispatcher* dispatcher) {
    Flush();
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void BatchingBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                 btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                                 const btVector3& aabbMax) {
    Flush();
    btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
}

void BatchingBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                  btBroadphaseAabbCallback& callback) {
    Flush();
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
}

void BatchingBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    Flush();
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void BatchingBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    // The bounds of the whole tree include what waits to join it.
    const_cast<BatchingBroadphase*>(this)->Flush();
    btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
}

void BatchingBroadphase::resetPool(btDispatcher* dispatcher) {
    Flush();
    btDbvtBroadphase::resetPool(dispatcher);
}

// ---------------------------------------------------------------- pair cache

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() > before) {
        partners_[proxy0->getUid()].insert(proxy1);
        partners_[proxy1->getUid()].insert(proxy0);
    }
    return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                              btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    if (getNumOverlappingPairs() < before) {
        auto forget = [this](btBroadphaseProxy* of, btBroadphaseProxy* partner) {
            auto it = partners_.find(of->getUid());
            if (it == partners_.end()) return;
            it->second.erase(partner);
            if (it->second.empty()) partners_.erase(it);
        };
        forget(proxy0, proxy1);
        forget(proxy1, proxy0);
    }
    return info;
}

std::vector<int> IndexedPairCache::placesOf(btBroadphaseProxy* proxy) {
    std::vector<int> places;
    auto it = partners_.find(proxy->getUid());
    if (it == partners_.end()) return places;
    places.reserve(it->second.size());
    btBroadphasePair* first = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* partner : it->second)
        if (btBroadphasePair* pair = findPair(proxy, partner)) places.push_back(int(pair - first));
    std::sort(places.begin(), places.end());
    return places;
}

void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    btBroadphasePairArray& all = getOverlappingPairArray();
    for (int place : placesOf(proxy))
        cleanOverlappingPair(all[place], dispatcher);
}

void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                             btDispatcher* dispatcher) {
    // Bullet's pass: front to back, each removal moving the last pair into the hole, which the
    // pass then looks at again. So the pair removed is always the proxy's first; when the last
    // pair of the list is one of the proxy's, it takes that first one's place.
    std::vector<int> places = placesOf(proxy);
    btBroadphasePairArray& all = getOverlappingPairArray();
    std::size_t first = 0, last = places.size();
    while (first < last) {
        const int place = places[first];
        const int end = all.size() - 1;
        btBroadphasePair& pair = all[place];
        removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
        if (place != end && places[last - 1] == end)
            --last;
        else
            ++first;
    }
}

} // namespace engine
