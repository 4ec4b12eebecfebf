/*
 * Returns the rescan record kept for the given controller, unchanged.
 */
#include "api/RescanPassedOver.h"

std::vector<PassedOver> rescanPassedOver(ObjectHandle controller) { return rescanRecord(controller); }
