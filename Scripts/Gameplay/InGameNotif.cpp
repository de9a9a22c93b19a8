#include "Scripts/Gameplay/InGameNotif.h"

InGameNotif::~InGameNotif() = default;
