/*
 * Turns a tree of Values into JSON, depth first; toText() prints what toJson() builds. Each call
 * has its own Writer, whose path_ holds the containers still being written.
 */
#include "app/StateWriter.h"

#include <cmath>
#include <vector>

#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace platform {

namespace {

constexpr double kMaxExactInteger = 9007199254740992.0;  // 2^53

nlohmann::ordered_json number(double n) {
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    // The limit also keeps the cast inside int64_t; a larger whole number stays a double.
    if (n == std::trunc(n) && std::fabs(n) <= kMaxExactInteger) return static_cast<int64_t>(n);
    return n;
}

class Writer {
public:
    nlohmann::ordered_json write(const Value& v) {
        switch (v.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Boolean: return v.asBool();
        case Value::Kind::Number: return number(v.asNumber());
        case Value::Kind::String: return v.asString();
        case Value::Kind::Array: {
            const void* record = v.arrayPtr().get();
            // Only the containers around this one count as circular. A record held by two siblings
            // is written out twice, because path_ drops it once it is done.
            if (onPath(record)) return "[circular]";
            path_.push_back(record);
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (const Value& item : v.asArray()) out.push_back(write(item));
            path_.pop_back();
            return out;
        }
        case Value::Kind::Object: {
            const void* record = v.objectPtr().get();
            if (onPath(record)) return "[circular]";
            path_.push_back(record);
            nlohmann::ordered_json out = nlohmann::ordered_json::object();
            for (const auto& [key, item] : v.asObject()) {
                // Tested here because write() would turn undefined into null.
                if (!item.isUndefined()) out[key] = write(item);
            }
            path_.pop_back();
            return out;
        }
        }
        return nullptr;
    }

private:
    bool onPath(const void* record) const {
        for (const void* p : path_)
            if (p == record) return true;
        return false;
    }

    std::vector<const void*> path_;
};

}  // namespace

nlohmann::ordered_json StateWriter::toJson(const Value& value) {
    return Writer().write(value);
}

std::string StateWriter::toText(const Value& value) {
    // Text that is not valid UTF-8 gets a substitute character; the default handler would throw.
    return toJson(value).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace platform
