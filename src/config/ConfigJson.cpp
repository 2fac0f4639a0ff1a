#include "config/ConfigJson.h"

#include <charconv>
#include <cstdlib>

namespace Quenzo::ConfigJson {

namespace {
const Json& Field(const Json& j, std::string_view key) { return j.at(std::string(key)); }

float Component(const Json& arr, size_t i, std::string_view key) {
  if (!arr.is_array() || i >= arr.size() || !arr[i].is_number())
    throw FieldError("field '" + std::string(key) + "': expected an array of numbers");
  return arr[i].get<float>();
}
}  // namespace

bool Has(const Json& j, std::string_view key) {
  if (!j.is_object()) return false;
  auto it = j.find(std::string(key));
  return it != j.end() && !it->is_null();
}

void GetColor(const Json& j, std::string_view key, engine::Color& out) {
  if (!Has(j, key)) return;
  const Json& c = Field(j, key);
  if (!c.is_array() || (c.size() != 3 && c.size() != 4))
    throw FieldError("field '" + std::string(key) + "': a colour is [r, g, b] or [r, g, b, a]");
  out = engine::Color(Component(c, 0, key), Component(c, 1, key), Component(c, 2, key),
                      c.size() == 4 ? Component(c, 3, key) : 1.0f);
}

void GetVector3(const Json& j, std::string_view key, engine::Vector3& out) {
  if (!Has(j, key)) return;
  const Json& v = Field(j, key);
  if (!v.is_array() || v.size() != 3) throw FieldError("field '" + std::string(key) + "': a vector is [x, y, z]");
  out = engine::Vector3(Component(v, 0, key), Component(v, 1, key), Component(v, 2, key));
}

void GetTemplate(const Json& j, std::string_view key, engine::TemplateRef& out) {
  if (!Has(j, key)) return;
  const Json& v = Field(j, key);
  if (!v.is_string()) throw FieldError("field '" + std::string(key) + "': a template is named by a string");
  out.name = v.get<std::string>();
}

void GetTemplates(const Json& j, std::string_view key, std::vector<engine::TemplateRef>& out) {
  if (!Has(j, key)) return;
  const Json& v = Field(j, key);
  if (!v.is_array()) throw FieldError("field '" + std::string(key) + "': expected a list of template names");
  out.clear();
  for (const auto& e : v) out.push_back(engine::TemplateRef{e.is_string() ? e.get<std::string>() : std::string()});
}

void GetMask(const Json& j, std::string_view key, int& out) {
  if (!Has(j, key)) return;
  const Json& v = Field(j, key);
  if (v.is_number_integer()) {
    out = v.get<int>();
    return;
  }
  if (!v.is_array()) throw FieldError("field '" + std::string(key) + "': a mask is a number or a list of layers");
  unsigned mask = 0;
  for (const auto& bit : v) {
    if (!bit.is_number_integer() || bit.get<int>() < 0 || bit.get<int>() > 31)
      throw FieldError("field '" + std::string(key) + "': layers are numbers 0 to 31");
    mask |= 1u << bit.get<int>();
  }
  out = static_cast<int>(mask);
}

double FloatToJson(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  if (ec != std::errc()) return v;
  return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

std::vector<double> FloatsToJson(const std::vector<float>& v) {
  std::vector<double> out;
  out.reserve(v.size());
  for (float f : v) out.push_back(FloatToJson(f));
  return out;
}

Json ColorToJson(const engine::Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
Json Vector3ToJson(const engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace Quenzo::ConfigJson
