/*
 * Turns the catalogue's JSON text into owned products, and answers lookups over the finished list.
 * LoadProductList walks the array and calls ReadProduct for an entry, which in turn uses ReadBuyer
 * and ReadProcessor for the nested objects. They share one ConfigReader that gathers errors, so
 * reading goes on after a fault and a single load can report several. A null result means that
 * part could not be built, and the list is handed out only if the reader's error count is still
 * zero at the end. Inject comes after loading and before a purchase.
 */
#include "meta/shop/ProductList.h"

#include <set>

#include "common/ConfigReader.h"

namespace Zuzuvidi::Shop {

void ProductList::Inject(const ShopServices& services) {
    for (auto& product : Products) {
        product->Inject(services);
    }
}

// Scans in catalogue order and returns the first match. The list keeps ownership, so the pointer
// is good only while that product stays in Products; growing the vector moves the owning pointers,
// not the products themselves.
Product* ProductList::Find(std::string_view name) const {
    for (const auto& product : Products) {
        if (product->Name() == name) {
            return product.get();
        }
    }
    return nullptr;
}

// Starts with the fixed notice key, then adds a price key for each product whose buyer is a
// StoreBuyer. Three products of which one is sold through the store give two keys. Repeated price
// keys are not merged.
std::vector<std::string> ProductList::TextKeys() const {
    std::vector<std::string> keys{NotAvailableKey};
    for (const auto& product : Products) {
        if (const auto* store = dynamic_cast<const StoreBuyer*>(&product->GetBuyer())) {
            keys.push_back(store->PriceKey());
        }
    }
    return keys;
}

namespace {

// The result stays empty when RequiredField stores nothing. The callers test for that and then
// return null without adding an "unknown type" error on top.
std::string TypeOf(ConfigReader& reader, const Json& value, const std::string& path) {
    std::string type;
    reader.RequiredField(value, path, "type", type);
    return type;
}

// Picks the buyer class by its "type" and checks the keys against that class's own list. A number
// out of range is recorded as an error but the buyer is still built, so the caller can go on
// checking the rest of the product; the recorded error makes LoadProductList drop the whole list
// later.
std::unique_ptr<Buyer> ReadBuyer(ConfigReader& reader, const Json& value, const std::string& path) {
    if (!value.is_object()) {
        reader.Error(path, "expected an object with a \"type\", got " + DescribeJson(value));
        return nullptr;
    }
    const auto type = TypeOf(reader, value, path);
    if (type == "GameResourceBuyer") {
        reader.ExpectObject(value, path, {"type", "berryPrice", "sugarPrice"});
        int berries = 0;
        int sugar = 0;
        // The && serves as a condition: the range check runs only if Field returned true. Zero is
        // an accepted price, while -1 is reported.
        reader.Field(value, path, "berryPrice", berries) &&
            reader.AtLeast(FieldPath(path, "berryPrice"), berries, 0);
        reader.Field(value, path, "sugarPrice", sugar) &&
            reader.AtLeast(FieldPath(path, "sugarPrice"), sugar, 0);
        return std::make_unique<GameResourceBuyer>(berries, sugar);
    }
    if (type == "RewardVideoBuyer") {
        reader.ExpectObject(value, path, {"type", "price", "secondsInterval"});
        int price = 1;
        int seconds = 0;
        // The lowest price is one advert, unlike the resource prices above, which may be zero.
        reader.Field(value, path, "price", price) && reader.AtLeast(FieldPath(path, "price"), price, 1);
        reader.Field(value, path, "secondsInterval", seconds) &&
            reader.AtLeast(FieldPath(path, "secondsInterval"), seconds, 0);
        return std::make_unique<RewardVideoBuyer>(price, seconds);
    }
    if (type == "StoreBuyer") {
        reader.ExpectObject(value, path, {"type", "priceKey"});
        std::string priceKey;
        reader.RequiredField(value, path, "priceKey", priceKey) &&
            reader.NotEmpty(FieldPath(path, "priceKey"), priceKey);
        return std::make_unique<StoreBuyer>(priceKey);
    }
    if (!type.empty()) {
        reader.Error(FieldPath(path, "type"),
                     "unknown buyer '" + type + "' (GameResourceBuyer, RewardVideoBuyer or StoreBuyer)");
    }
    return nullptr;
}

// The processor named in the file, which must be the one that grants `productType`.
std::unique_ptr<ProductProcessor> ReadProcessor(ConfigReader& reader, const Json& value,
                                                const std::string& path, const std::string& productType) {
    if (!value.is_object()) {
        reader.Error(path, "expected an object with a \"type\", got " + DescribeJson(value));
        return nullptr;
    }
    // A processor has no settings of its own, so "type" is the one key accepted here.
    reader.ExpectObject(value, path, {"type"});
    const auto type = TypeOf(reader, value, path);
    std::unique_ptr<ProductProcessor> processor;
    std::string grants;
    if (type == "BoosterProductProcessor") {
        processor = std::make_unique<BoosterProductProcessor>();
        grants = "BoosterProduct";
    } else if (type == "ResourceProductProcessor") {
        processor = std::make_unique<ResourceProductProcessor>();
        grants = "ResourcesProduct";
    } else if (type == "MegapackProcessor") {
        processor = std::make_unique<MegapackProcessor>();
        grants = "MegaPackProduct";
    } else {
        if (!type.empty()) {
            reader.Error(FieldPath(path, "type"),
                         "unknown processor '" + type +
                             "' (BoosterProductProcessor, ResourceProductProcessor or "
                             "MegapackProcessor)");
        }
        return nullptr;
    }
    // Catches a wrong pairing at load time, which would otherwise surface as a std::logic_error
    // when the product is bought. A "MegapackProcessor" inside a "BoosterProduct" sets grants to
    // "MegaPackProduct", and the mismatch is reported at the processor's type.
    if (grants != productType) {
        reader.Error(FieldPath(path, "type"), type + " grants a " + grants + ", not a " + productType);
        return nullptr;
    }
    return processor;
}

// One count above zero is enough: 0, 0, 5 passes, while all zeros or only negative counts fail.
bool AnyPositive(const auto& counts) {
    for (int i = 0; i < counts.Length(); ++i) {
        if (counts.GetValue(i) > 0) {
            return true;
        }
    }
    return false;
}

// Checks element by element so that an error carries the index of the bad count; two negative
// counts give two errors.
template <typename Array>
void NoNegative(ConfigReader& reader, const std::string& path, const Array& counts) {
    for (int i = 0; i < counts.Length(); ++i) {
        reader.AtLeast(IndexPath(path, static_cast<std::size_t>(i)), counts.GetValue(i), 0);
    }
}

// Reads the parts common to all products first, then the fields of the named type. The null test
// on buyer and processor comes after the type's own fields in each branch, so a bad buyer does not
// hide a bad count.
std::unique_ptr<Product> ReadProduct(ConfigReader& reader, const Json& value, const std::string& path) {
    // This list is the union of the keys of all three product types. A key that belongs to another
    // type passes here and is caught by the unexpected lambda below, so a new field has to be
    // added in both places.
    if (!reader.ExpectObject(value, path,
                             {"name", "type", "buyer", "processor", "booster", "count", "resources",
                              "boosters", "disableAds"})) {
        return nullptr;
    }
    std::string name;
    reader.RequiredField(value, path, "name", name) && reader.NotEmpty(FieldPath(path, "name"), name);
    const auto type = TypeOf(reader, value, path);
    std::unique_ptr<Buyer> buyer;
    std::unique_ptr<ProductProcessor> processor;
    if (const auto it = value.find("buyer"); it != value.end()) {
        buyer = ReadBuyer(reader, *it, FieldPath(path, "buyer"));
    } else {
        reader.Error(FieldPath(path, "buyer"), "required field is missing");
    }
    if (const auto it = value.find("processor"); it != value.end()) {
        // The product's type goes along so that ReadProcessor can compare it with what the
        // processor grants.
        processor = ReadProcessor(reader, *it, FieldPath(path, "processor"), type);
    } else {
        reader.Error(FieldPath(path, "processor"), "required field is missing");
    }
    // Reports each listed key that is present, even if its value is zero or null, because only the
    // key's presence is tested.
    const auto unexpected = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (value.contains(key)) {
                reader.Error(FieldPath(path, key), "a " + type + " has no such field");
            }
        }
    };
    if (type == "BoosterProduct") {
        unexpected({"resources", "boosters", "disableAds"});
        Boosters booster = Boosters::InstantCooking;
        int count = 0;
        reader.RequiredField(value, path, "booster", booster);
        reader.RequiredField(value, path, "count", count) &&
            reader.AtLeast(FieldPath(path, "count"), count, 1);
        // Product's constructor throws std::invalid_argument on a null part, so this return has to
        // stay ahead of make_unique.
        if (!buyer || !processor) {
            return nullptr;
        }
        auto product = std::make_unique<BoosterProduct>(name, std::move(buyer), std::move(processor));
        product->Booster = booster;
        product->Count = count;
        return product;
    }
    if (type == "ResourcesProduct") {
        unexpected({"booster", "count", "boosters", "disableAds"});
        auto resources = EnumedArray<int, Resource>::Create();
        reader.RequiredField(value, path, "resources", resources);
        NoNegative(reader, FieldPath(path, "resources"), resources);
        // Separate from the check for negatives: all zeros pass NoNegative but are still refused
        // here.
        if (!AnyPositive(resources)) {
            reader.Error(FieldPath(path, "resources"), "a currency pack needs some currency");
        }
        if (!buyer || !processor) {
            return nullptr;
        }
        auto product = std::make_unique<ResourcesProduct>(name, std::move(buyer), std::move(processor));
        product->_resources = resources;
        return product;
    }
    if (type == "MegaPackProduct") {
        // Only the single-booster keys are foreign to a mega pack; it may carry both resources and
        // boosters.
        unexpected({"booster", "count"});
        auto resources = EnumedArray<int, Resource>::Create();
        auto boosters = EnumedArray<int, Boosters>::Create();
        bool disableAds = true;
        reader.Field(value, path, "resources", resources);
        reader.Field(value, path, "boosters", boosters);
        reader.Field(value, path, "disableAds", disableAds);
        NoNegative(reader, FieldPath(path, "resources"), resources);
        NoNegative(reader, FieldPath(path, "boosters"), boosters);
        // Either kind of content will do, but switching adverts off does not count as content: a
        // pack with all counts zero and disableAds true is still an error.
        if (!AnyPositive(resources) && !AnyPositive(boosters)) {
            reader.Error(path, "a mega pack needs some currency or boosters");
        }
        if (!buyer || !processor) {
            return nullptr;
        }
        auto product = std::make_unique<MegaPackProduct>(name, std::move(buyer), std::move(processor));
        product->Resources = resources;
        product->Boosters = boosters;
        product->disableAds = disableAds;
        return product;
    }
    if (!type.empty()) {
        reader.Error(FieldPath(path, "type"),
                     "unknown product '" + type + "' (BoosterProduct, ResourcesProduct or MegaPackProduct)");
    }
    return nullptr;
}

}  // namespace

// Works in stages: a text that does not parse, or a document without a usable "products" array,
// ends the load at once, while faults inside entries are gathered across the whole array before
// the result is decided.
std::optional<ProductList> LoadProductList(std::string_view text, const std::string& address,
                                           Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document || !reader.ExpectObject(*document, "", {"products"})) {
        return std::nullopt;
    }
    const auto it = document->find("products");
    // The end test must come first, since the iterator may not be dereferenced when the key is
    // absent.
    if (it == document->end() || !it->is_array() || it->empty()) {
        reader.Error("products", "expected a list of at least one product");
        return std::nullopt;
    }
    ProductList list;
    std::set<std::string> names;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto path = IndexPath("products", i);
        auto product = ReadProduct(reader, (*it)[i], path);
        // insert gives false in second when the name is already in the set. Names have to be
        // unique because Find stops at the first match and the profile keeps advert state by
        // product name. Entries that came back null take no part in this check.
        if (product && !names.insert(product->Name()).second) {
            reader.Error(FieldPath(path, "name"), "the name '" + product->Name() + "' is used twice");
        }
        if (product) {
            // The move empties product, so the name check above has to run before it.
            list.Products.push_back(std::move(product));
        }
    }
    // One error anywhere discards the products that did load, so callers never get a partial
    // catalogue.
    if (reader.ErrorCount() != 0) {
        return std::nullopt;
    }
    return list;
}

}  // namespace Zuzuvidi::Shop
