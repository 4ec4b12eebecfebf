#pragma once
// The catalog's raw texts, one per code, in ascending code order.
#include <cstddef>

struct CatalogText {
    int code;
    const char* text;
};

extern const CatalogText kCatalogTexts[];
extern const std::size_t kCatalogTextCount;
