#pragma once
// Saves made while a OneCommit is alive land together: each record's Save() raises its events
// at once, but its text waits, and when the outermost OneCommit ends every waiting text is
// written in one commit (one transaction with the preferences store). A change that moves money
// or items between two records (a tank bought, diamonds exchanged) is thus all or nothing: a
// crash keeps either the state before it or the state after it.
//
//     {
//         Velkor::Data::OneCommit together;
//         *Money::Main - price;      // saves the currency record: held
//         tanks->FishTanks.push_back(tank);
//         tanks->Save();             // held
//     }                              // both written in one commit
//
// Main thread only, like every save.
#include "framework/data/SaveMethod.h"

#include <vector>

namespace Velkor::Data {

class OneCommit {
public:
    OneCommit() { ++depth_; }
    ~OneCommit();
    OneCommit(const OneCommit&) = delete;
    OneCommit& operator=(const OneCommit&) = delete;

    // Whether saves are being held now.
    static bool Open() { return depth_ > 0; }
    // Holds a record's row until the commit; a later row of the same record replaces it.
    static void Hold(SaveMethod::Row row);
    // Writes rows through GameData::SaveMethod in one commit where the hooks allow it.
    static void Write(const std::vector<SaveMethod::Row>& rows);

private:
    static inline int depth_ = 0;
    static inline std::vector<SaveMethod::Row> held_;
};

} // namespace Velkor::Data
