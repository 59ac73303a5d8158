/*
 * Turns the bytes of a .glb or .gltf file into a Model, or into one error message that starts with
 * the path. Read lets tinygltf parse the file, with callbacks that fetch side files through the
 * caller's reader and take pictures as PNG headers. A GltfModelReader then copies textures,
 * materials, meshes, nodes and roots, in that order, since later steps check their indices against
 * what earlier ones stored. Helpers report a fault as a non-empty string, and the first fault
 * drops the whole model. Positions, normals and placements are mirrored along x on the way into
 * the game's axes.
 */
#include "engine/render/GltfModelReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/content/ContentLibrary.h"

namespace engine {
namespace {

// ---- Reading the file and what lies beside it

// What tinygltf reads besides the model's own bytes: buffers and pictures, by their content path.
// Each is read once, through the game's bounded reader; a path that would leave the content
// folder is not there at all.
struct GltfFileSide {
    Model::FileReader readFile;
    std::string base;  // the model's folder, "models"
    // Bytes by path, kept so that the existence check and the read that follows it cost one call
    // of readFile.
    std::map<std::string, std::string> read;
    // Why a path could not be had; Read adds these to tinygltf's own errors, so one entry is
    // enough to refuse the model.
    std::map<std::string, std::string> faults;
    // Indexed as the file's images are. This and `gltf` point at locals of Read, so the callbacks
    // may run only while it is loading.
    std::vector<Model::Texture>* images;
    const tinygltf::Model* gltf;
};

bool GltfSideFileExists(const std::string& path, void* user) {
    // Answers whether the file exists by reading it: the bytes go into `read` for GltfSideReadFile
    // to pick up. The name is checked before the reader sees it, and emplace keeps the first
    // reason if the same path fails twice.
    auto& side = *static_cast<GltfFileSide*>(user);
    if (side.read.contains(path)) return true;
    if (!ContentLibrary::IsSafeName(path)) {
        side.faults.emplace(path, "\"" + path + "\" is not a content path");
        return false;
    }
    std::string error;
    auto bytes = side.readFile(path, error);
    if (!bytes) {
        side.faults.emplace(path, error);
        return false;
    }
    side.read.emplace(path, std::move(*bytes));
    return true;
}

// Left as it is: the path is a content name, so nothing in it is to be expanded as a path of the
// machine would be.
std::string GltfSideExpandPath(const std::string& path, void*) { return path; }

bool GltfSideReadFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    auto& side = *static_cast<GltfFileSide*>(user);
    // The check does the reading, so after a true answer the bytes are in `read` and at() finds
    // them; after a false one the reason is in `faults`.
    if (!GltfSideFileExists(path, user)) {
        if (err) *err += side.faults[path] + "\n";
        return false;
    }
    const std::string& bytes = side.read.at(path);
    out->assign(bytes.begin(), bytes.end());
    return true;
}

bool GltfSideRefuseWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err += "models are not written\n";
    return false;
}

std::uint32_t BigEndian32(const unsigned char* at) {
    // PNG stores its numbers high byte first: 00 00 04 00 is 1024. Each byte is widened to
    // unsigned before its shift, because a byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// Pictures are decoded by the front end that draws them: here only their PNG header is read, for
// the size, and a picture held in the file keeps its bytes.
bool GltfSideTakeImage(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                       const unsigned char* bytes, int size, void* user) {
    auto& side = *static_cast<GltfFileSide*>(user);
    const auto fail = [&](const std::string& why) {
        if (err) *err += "images[" + std::to_string(index) + "]: " + why + "\n";
        return false;
    };
    if (image->bufferView >= 0) {
        // tinygltf hands over the view's bytes unchecked.
        const auto& views = side.gltf->bufferViews;
        const auto& view = views[static_cast<std::size_t>(image->bufferView)];
        const auto& buffer = side.gltf->buffers[static_cast<std::size_t>(view.buffer)];
        // The length is compared with what is left after the offset, not added to it: the
        // subtraction cannot wrap once the offset is known to be inside, while a sum of two huge
        // numbers could.
        if (view.byteOffset > buffer.data.size() || view.byteLength > buffer.data.size() - view.byteOffset)
            return fail("its buffer view reaches past its buffer");
    }
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG starts with 8 signature bytes, then the header chunk: 4 bytes of length, the name IHDR
    // at 12, width at 16, height at 20. Signature and whole chunk make 8 + 4 + 4 + 13 + 4 = 33
    // bytes, so a picture that passes the size test can be read at all these offsets.
    if (size < 33 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return fail("not a PNG picture (the game reads PNG textures)");
    const std::uint32_t width = BigEndian32(bytes + 16), height = BigEndian32(bytes + 20);
    // Zero is refused here, and ReadTextures relies on it: there a width of 0 means that the
    // picture was not read.
    if (width == 0 || height == 0 || width > Model::kMaxTextureSide || height > Model::kMaxTextureSide)
        return fail(std::to_string(width) + "x" + std::to_string(height) + " pixels; a texture is 1 to " +
                    std::to_string(Model::kMaxTextureSide) + " on a side");
    Model::Texture texture;
    texture.width = static_cast<int>(width);
    texture.height = static_cast<int>(height);
    // A picture is external when it has a URI that is not a data: URI. It is then known by its
    // content path and its bytes are not kept; one held in a buffer view or a data: URI keeps its
    // PNG bytes and gets its key later, in ReadTextures.
    const bool external = !image->uri.empty() && image->uri.rfind("data:", 0) != 0;
    if (external) {
        // With the base "models", the URI "crate.png" gives the key "models/crate.png"; a model
        // with no folder uses the URI alone.
        texture.key = side.base.empty() ? image->uri : side.base + "/" + image->uri;
    } else {
        texture.embeddedPng.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    }
    auto& images = *side.images;
    // Stored by the picture's own index, not appended, so that a texture's source number finds its
    // picture even if an earlier one was not taken.
    if (images.size() <= static_cast<std::size_t>(index)) images.resize(static_cast<std::size_t>(index) + 1);
    images[static_cast<std::size_t>(index)] = std::move(texture);
    image->width = static_cast<int>(width);
    image->height = static_cast<int>(height);
    return true;
}

// ---- Accessors

// An accessor's elements where they lie in their buffer, once they are known to lie inside it.
struct GltfElements {
    // Points into the glTF model's buffer and owns nothing, so it is good only as long as that
    // model lives unchanged.
    const unsigned char* data = nullptr;
    std::size_t count = 0;
    // Bytes from the start of one element to the start of the next; larger than the element when
    // attributes are interleaved.
    std::size_t stride = 0;
    int componentType = 0;
    bool normalized = false;
};

std::string GltfAccessorName(int index) { return "accessors[" + std::to_string(index) + "]"; }

std::string GltfElementsOf(const tinygltf::Model& gltf, int index, int type, std::initializer_list<int> componentTypes,
                           std::size_t maxCount, GltfElements& out) {
    // Returns an empty string and fills `out`, or returns the fault and leaves `out` untouched.
    // The checks run from the accessor to its view to its buffer, each index being tested before
    // it is used. Callers pass the shape and component types they can read, and GltfComponent and
    // GltfIndex depend on that list.
    const std::string name = GltfAccessorName(index);
    if (index < 0 || static_cast<std::size_t>(index) >= gltf.accessors.size()) return name + ": there is no such accessor";
    const tinygltf::Accessor& accessor = gltf.accessors[static_cast<std::size_t>(index)];
    if (accessor.sparse.isSparse) return name + ": sparse accessors are not read";
    if (accessor.type != type) return name + ": of type " + std::to_string(accessor.type) + " where " + std::to_string(type) + " belongs";
    if (std::find(componentTypes.begin(), componentTypes.end(), accessor.componentType) == componentTypes.end())
        return name + ": component type " + std::to_string(accessor.componentType) + " is not read here";
    // An empty accessor is refused too, which keeps `count - 1` below from wrapping. Callers use
    // maxCount to pass on what is left of a budget or the number of vertices.
    if (accessor.count == 0 || accessor.count > maxCount)
        return name + ": " + std::to_string(accessor.count) + " elements, where 1 to " + std::to_string(maxCount) + " are read";
    if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= gltf.bufferViews.size())
        return name + ": it has no buffer view";
    const tinygltf::BufferView& view = gltf.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= gltf.buffers.size()) return name + ": its view has no buffer";
    const std::size_t bufferSize = gltf.buffers[static_cast<std::size_t>(view.buffer)].data.size();
    const auto componentBytes = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType)));
    const auto components = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)));
    const std::size_t elementBytes = componentBytes * components;
    // A byteStride of 0 means tightly packed: three floats then follow each other every 12 bytes.
    const std::size_t stride = view.byteStride ? view.byteStride : elementBytes;
    // A stride shorter than the element would make elements overlap; 252 is the largest that glTF
    // allows.
    if (stride < elementBytes || stride > 252) return name + ": a stride of " + std::to_string(stride) + " bytes";
    // Counts are bounded above, so none of these sums can wrap.
    const std::size_t span = accessor.byteOffset + stride * (accessor.count - 1) + elementBytes;
    // The last element needs its own bytes and not a full stride: ten float VEC3 at stride 16 from
    // offset 4 span 4 + 16 * 9 + 12 = 160 bytes. The view must hold that span and must itself lie
    // inside its buffer.
    if (view.byteOffset > bufferSize || view.byteLength > bufferSize - view.byteOffset || accessor.byteOffset > view.byteLength ||
        span > view.byteLength)
        return name + ": its elements reach past their buffer";
    out.data = gltf.buffers[static_cast<std::size_t>(view.buffer)].data.data() + view.byteOffset + accessor.byteOffset;
    out.count = accessor.count;
    out.stride = stride;
    out.componentType = accessor.componentType;
    out.normalized = accessor.normalized;
    return {};
}

float GltfComponent(const GltfElements& elements, std::size_t element, int component) {
    // Nothing is checked here: the element must be below `count` and the component must exist in
    // the accessor's type, as GltfElementsOf has established for the callers.
    const unsigned char* at = elements.data + elements.stride * element;
    switch (elements.componentType) {
    // Normalised whole numbers map their full range to 0 to 1: a byte of 255 becomes 1 and 51
    // becomes 0.2.
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return static_cast<float>(at[component]) / (elements.normalized ? 255.0f : 1.0f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value;
        // Copied out with memcpy because the address need not be aligned for the type; neither
        // offsets nor strides are checked for alignment.
        std::memcpy(&value, at + 2 * component, sizeof value);
        return static_cast<float>(value) / (elements.normalized ? 65535.0f : 1.0f);
    }
    // Whatever is not an unsigned byte or short is read as a float, so a caller that admits
    // another component type needs a case of its own here.
    default: {
        float value;
        std::memcpy(&value, at + 4 * component, sizeof value);
        return value;
    }
    }
}

std::uint32_t GltfIndex(const GltfElements& elements, std::size_t element) {
    // The whole-number counterpart of GltfComponent: an index must not pass through a float, which
    // cannot hold every 32-bit value. Anything but a byte or a short is read as 32 bits, the one
    // other type the caller admits.
    const unsigned char* at = elements.data + elements.stride * element;
    switch (elements.componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return at[0];
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    default: {
        std::uint32_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    }
}

bool GltfFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// ---- Primitives

// Triangle lists, strips and fans become lists; the winding of strips alternates.
std::string GltfTriangleList(int mode, const std::vector<std::uint32_t>& given, std::vector<std::uint32_t>& out) {
    // `given` holds indices already checked against the vertices. Strips and fans of fewer than
    // three indices give an empty list and no fault, while a plain list has to divide by three.
    out.clear();
    switch (mode) {
    case TINYGLTF_MODE_TRIANGLES:
        if (given.size() % 3 != 0) return std::to_string(given.size()) + " indices, not whole triangles";
        out = given;
        return {};
    case TINYGLTF_MODE_TRIANGLE_STRIP:
        for (std::size_t i = 2; i < given.size(); ++i) {
            // Each odd triangle swaps its last two corners, so that all face the same way: the
            // strip 0 1 2 3 gives (0, 1, 2) and (1, 3, 2).
            const bool even = i % 2 == 0;
            out.insert(out.end(), {given[i - 2], even ? given[i - 1] : given[i], even ? given[i] : given[i - 1]});
        }
        return {};
    case TINYGLTF_MODE_TRIANGLE_FAN:
        // All triangles share the first vertex: the fan 0 1 2 3 gives (0, 1, 2) and (0, 2, 3).
        for (std::size_t i = 2; i < given.size(); ++i) out.insert(out.end(), {given[0], given[i - 1], given[i]});
        return {};
    default: return "draws points or lines (mode " + std::to_string(mode) + "); the game draws triangles";
    }
}

// glTF asks for flat normals where a mesh gives none: each triangle gets vertices of its own.
void GltfFlatNormals(Model::Primitive& primitive) {
    // Built beside the old vertices, because the indices still refer to those until the last
    // triangle is copied. A corner shared by two triangles is copied for each, with its position
    // and uv, since it needs a different normal in each.
    std::vector<Model::Vertex> vertices;
    vertices.reserve(primitive.indices.size());
    for (std::size_t i = 0; i + 2 < primitive.indices.size(); i += 3) {
        Model::Vertex corners[3];
        for (int c = 0; c < 3; ++c) corners[c] = primitive.vertices[primitive.indices[i + static_cast<std::size_t>(c)]];
        // Front faces wind so that this cross product points away from the viewer, as the game's meshes do.
        const Vector3 normal =
            Vector3::Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position).Normalized() * -1.0f;
        // Mirroring x turned the winding round, and the -1 above makes up for it. The file's
        // triangle (0,0,0), (1,0,0), (0,1,0) faces +z; here it is (0,0,0), (-1,0,0), (0,1,0),
        // whose cross product is (0,0,-1), and the normal is +z again.
        for (Model::Vertex& corner : corners) {
            corner.normal = normal;
            vertices.push_back(corner);
        }
    }
    primitive.vertices = std::move(vertices);
    // The vertices now lie in drawing order, so the index list becomes 0, 1, 2 and so on, at its
    // old length.
    for (std::size_t i = 0; i < primitive.indices.size(); ++i) primitive.indices[i] = static_cast<std::uint32_t>(i);
}

std::string GltfReadPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& source, std::size_t& vertexBudget,
                              std::size_t& triangleBudget, Model::Primitive& out) {
    // Reads positions first, as their count is the measure for normals, uvs and indices. The
    // budgets are what is left for the whole model and shrink with each primitive. On a fault
    // `out` and the budgets may be half changed, which is harmless because the caller gives up the
    // model.
    if (!source.targets.empty()) return "morph targets are not read";
    const auto position = source.attributes.find("POSITION");
    if (position == source.attributes.end()) return "it has no POSITION";
    GltfElements positions;
    if (auto fault = GltfElementsOf(gltf, position->second, TINYGLTF_TYPE_VEC3, {TINYGLTF_COMPONENT_TYPE_FLOAT}, vertexBudget, positions);
        !fault.empty())
        return "POSITION: " + fault;
    out.vertices.resize(positions.count);
    for (std::size_t i = 0; i < positions.count; ++i) {
        // The file's x is the game's -x.
        const Vector3 p{-GltfComponent(positions, i, 0), GltfComponent(positions, i, 1), GltfComponent(positions, i, 2)};
        if (!GltfFinite(p)) return "POSITION: vertex " + std::to_string(i) + " is not a finite point";
        out.vertices[i].position = p;
    }
    // Cannot wrap: the budget was the largest count that GltfElementsOf would accept.
    vertexBudget -= positions.count;

    bool hasNormals = false;
    if (const auto normal = source.attributes.find("NORMAL"); normal != source.attributes.end()) {
        GltfElements normals;
        if (auto fault = GltfElementsOf(gltf, normal->second, TINYGLTF_TYPE_VEC3, {TINYGLTF_COMPONENT_TYPE_FLOAT}, positions.count, normals);
            !fault.empty())
            return "NORMAL: " + fault;
        // More normals than vertices were refused above, so this catches too few, which would
        // leave the last vertices without one.
        if (normals.count != positions.count) return "NORMAL: not one a vertex";
        for (std::size_t i = 0; i < normals.count; ++i) {
            // Directions are mirrored along x just as the positions are, or the light would fall
            // from the wrong side.
            const Vector3 n{-GltfComponent(normals, i, 0), GltfComponent(normals, i, 1), GltfComponent(normals, i, 2)};
            if (!GltfFinite(n)) return "NORMAL: vertex " + std::to_string(i) + " is not a finite direction";
            out.vertices[i].normal = n;
        }
        hasNormals = true;
    }
    if (const auto uv = source.attributes.find("TEXCOORD_0"); uv != source.attributes.end()) {
        GltfElements uvs;
        if (auto fault = GltfElementsOf(gltf, uv->second, TINYGLTF_TYPE_VEC2,
                                        {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT},
                                        positions.count, uvs);
            !fault.empty())
            return "TEXCOORD_0: " + fault;
        if (uvs.count != positions.count) return "TEXCOORD_0: not one a vertex";
        // A uv of plain whole numbers, such as 200, would be taken for 200 repeats of the texture
        // and not for a place in it.
        if (uvs.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT && !uvs.normalized) return "TEXCOORD_0: whole numbers that are not normalised";
        for (std::size_t i = 0; i < uvs.count; ++i) out.vertices[i].uv = {GltfComponent(uvs, i, 0), GltfComponent(uvs, i, 1)};
    }

    std::vector<std::uint32_t> given;
    if (source.indices >= 0) {
        GltfElements indices;
        // The limit is on the indices of a plain triangle list; strips and fans are measured again
        // once they are unrolled.
        if (auto fault = GltfElementsOf(gltf, source.indices, TINYGLTF_TYPE_SCALAR,
                                        {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                         TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT},
                                        3 * Model::kMaxTriangles, indices);
            !fault.empty())
            return "indices: " + fault;
        given.resize(indices.count);
        for (std::size_t i = 0; i < indices.count; ++i) {
            given[i] = GltfIndex(indices, i);
            // Checked once here, so that GltfFlatNormals can look vertices up by index without a
            // test of its own.
            if (given[i] >= positions.count)
                return "indices: index " + std::to_string(given[i]) + " of " + std::to_string(positions.count) + " vertices";
        }
    } else {
        // Without indices the vertices are drawn in the order they are stored, which the list 0,
        // 1, 2 and so on says.
        given.resize(positions.count);
        for (std::size_t i = 0; i < given.size(); ++i) given[i] = static_cast<std::uint32_t>(i);
    }
    // A negative mode counts as not given, for which glTF's default is triangles.
    if (auto fault = GltfTriangleList(source.mode < 0 ? TINYGLTF_MODE_TRIANGLES : source.mode, given, out.indices); !fault.empty())
        return fault;
    // Needed besides the limit on indices, because a strip makes nearly one triangle per index:
    // 300 indices give 298 triangles and not 100.
    if (out.indices.size() / 3 > triangleBudget) return "more than " + std::to_string(Model::kMaxTriangles) + " triangles in the model";
    triangleBudget -= out.indices.size() / 3;
    if (!hasNormals) {
        // Flat normals give every index a vertex of its own, so the new vertices are charged too,
        // before they are made: a quad of 4 vertices and 6 indices takes 6 more from the budget.
        if (out.indices.size() > vertexBudget) return "more than " + std::to_string(Model::kMaxVertices) + " vertices in the model";
        vertexBudget -= out.indices.size();
        GltfFlatNormals(out);
    }
    return {};
}

// ---- Nodes

// A rotation matrix's quaternion (columns are the rotated axes).
Quaternion GltfRotationOf(const double m[3][3]) {
    // Expects unit columns at right angles and a determinant of +1. The trace is then 4w² - 1, so
    // s is 4w in the first case; the other cases do the same for x, y or z, whichever has the
    // largest diagonal entry. That keeps the divisor s away from zero: a half turn about x has the
    // diagonal 1, -1, -1 and w = 0, so it takes the second case with s = 4 and x = 1.
    const double trace = m[0][0] + m[1][1] + m[2][2];
    double x, y, z, w;
    if (trace > 0) {
        // A quarter turn about z has the trace 1, so s = 2.828, w = 0.707 and z = (1 - (-1)) /
        // 2.828 = 0.707.
        const double s = std::sqrt(trace + 1) * 2;
        w = s / 4;
        x = (m[2][1] - m[1][2]) / s;
        y = (m[0][2] - m[2][0]) / s;
        z = (m[1][0] - m[0][1]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const double s = std::sqrt(1 + m[0][0] - m[1][1] - m[2][2]) * 2;
        w = (m[2][1] - m[1][2]) / s;
        x = s / 4;
        y = (m[0][1] + m[1][0]) / s;
        z = (m[0][2] + m[2][0]) / s;
    } else if (m[1][1] > m[2][2]) {
        const double s = std::sqrt(1 + m[1][1] - m[0][0] - m[2][2]) * 2;
        w = (m[0][2] - m[2][0]) / s;
        x = (m[0][1] + m[1][0]) / s;
        y = s / 4;
        z = (m[1][2] + m[2][1]) / s;
    } else {
        const double s = std::sqrt(1 + m[2][2] - m[0][0] - m[1][1]) * 2;
        w = (m[1][0] - m[0][1]) / s;
        x = (m[0][2] + m[2][0]) / s;
        y = (m[1][2] + m[2][1]) / s;
        z = s / 4;
    }
    // Normalised to take out rounding, and the error of a matrix whose columns are not quite at
    // right angles.
    return Quaternion{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)}.Normalized();
}

// A node's placement in the game's axes. A matrix is mirrored (S M S, S flipping x) and taken
// apart into translation, rotation and scale; TRS are mirrored part by part.
std::string GltfPlacement(const tinygltf::Node& node, Model::Node& out) {
    if (node.matrix.size() == 16) {
        double m[4][4];  // [row][column]; glTF's matrix is column-major
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) {
                // Only entries with exactly one of row and column in x change sign: a translation
                // of (5, 1, 2) becomes (-5, 1, 2), while the top left entry is flipped twice and
                // stays.
                const double flip = (row == 0 ? -1.0 : 1.0) * (column == 0 ? -1.0 : 1.0);
                m[row][column] = flip * node.matrix[static_cast<std::size_t>(column * 4 + row)];
            }
        out.position = {static_cast<float>(m[0][3]), static_cast<float>(m[1][3]), static_cast<float>(m[2][3])};
        double rotation[3][3];
        double scale[3];
        for (int column = 0; column < 3; ++column) {
            // The length of a column is the scale along that axis, and dividing by it leaves the
            // rotated axis.
            scale[column] = std::sqrt(m[0][column] * m[0][column] + m[1][column] * m[1][column] + m[2][column] * m[2][column]);
            // Written as a negated comparison so that NaN fails it too; a column of almost no
            // length could not be divided by.
            if (!(scale[column] > 1e-12) || !std::isfinite(scale[column])) return "its matrix flattens or is not finite";
            for (int row = 0; row < 3; ++row) rotation[row][column] = m[row][column] / scale[column];
        }
        const double determinant = rotation[0][0] * (rotation[1][1] * rotation[2][2] - rotation[1][2] * rotation[2][1]) -
                                   rotation[0][1] * (rotation[1][0] * rotation[2][2] - rotation[1][2] * rotation[2][0]) +
                                   rotation[0][2] * (rotation[1][0] * rotation[2][1] - rotation[1][1] * rotation[2][0]);
        // A quaternion cannot hold a mirror, so the determinant has to be +1 before the rotation
        // is taken. A matrix that scales y by -2 has column lengths 1, 2, 1; it becomes the scale
        // (-1, 2, 1) and a half turn about z, which multiply back to the same matrix.
        if (determinant < 0) {
            // A mirror in the matrix: kept as a negative scale along x.
            scale[0] = -scale[0];
            for (int row = 0; row < 3; ++row) rotation[row][0] = -rotation[row][0];
        }
        out.rotation = GltfRotationOf(rotation);
        out.scale = {static_cast<float>(scale[0]), static_cast<float>(scale[1]), static_cast<float>(scale[2])};
    } else {
        if (!node.matrix.empty()) return "its matrix has " + std::to_string(node.matrix.size()) + " numbers, not 16";
        // A part the file leaves out keeps the value that Model::Node starts with.
        if (node.translation.size() == 3)
            out.position = {static_cast<float>(-node.translation[0]), static_cast<float>(node.translation[1]),
                            static_cast<float>(node.translation[2])};
        // Mirroring x keeps a turn about x and reverses turns about y and z: (0, 0.707, 0, 0.707)
        // becomes (0, -0.707, 0, 0.707). The scale below needs no change, as flipping an axis
        // twice cancels out.
        if (node.rotation.size() == 4)
            out.rotation = Quaternion{static_cast<float>(node.rotation[0]), static_cast<float>(-node.rotation[1]),
                                      static_cast<float>(-node.rotation[2]), static_cast<float>(node.rotation[3])}
                               .Normalized();
        if (node.scale.size() == 3)
            out.scale = {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]), static_cast<float>(node.scale[2])};
    }
    const Quaternion& q = out.rotation;
    // One sum tests all four parts, since a NaN or an infinity in any of them makes the sum not
    // finite.
    if (!GltfFinite(out.position) || !GltfFinite(out.scale) || !std::isfinite(q.x + q.y + q.z + q.w)) return "its placement is not finite";
    return {};
}

}  // namespace

// ---- The reader

std::unique_ptr<Model> GltfModelReader::Read(const std::string& path, const std::string& bytes, Model::FileReader readFile,
                                             std::string& error) {
    // The ending of the path, in lower case, decides how the bytes are parsed; the bytes
    // themselves are not looked at for this.
    const auto endsWith = [&](std::string_view end) { return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0; };
    const bool binary = endsWith(".glb");
    if (!binary && !endsWith(".gltf")) {
        error = path + ": a model is a glTF file, NAME.glb or NAME.gltf";
        return nullptr;
    }
    tinygltf::Model gltf;
    std::vector<Model::Texture> images;
    // "models/crate.glb" gives the base "models", and a path without a slash gives an empty one.
    // The last two fields hand the callbacks the addresses of the locals above.
    GltfFileSide side{readFile, path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/')), {}, {}, &images, &gltf};
    tinygltf::TinyGLTF loader;
    // Both sets of callbacks must be in place before loading, so that side files go through
    // readFile and pictures are not decoded.
    loader.SetFsCallbacks({&GltfSideFileExists, &GltfSideExpandPath, &GltfSideReadFile, &GltfSideRefuseWrite, &side});
    loader.SetImageLoader(&GltfSideTakeImage, &side);
    std::string errors, warnings;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned int>(bytes.size());
    const bool parsed = binary ? loader.LoadBinaryFromMemory(&gltf, &errors, &warnings, data, size, side.base)
                               : loader.LoadASCIIFromString(&gltf, &errors, &warnings, bytes.data(), size, side.base);
    // A file that tinygltf reads only in part (a picture it could not load) is no model either.
    for (const auto& [file, fault] : side.faults) errors += fault + "\n";
    // Warnings are collected but do not refuse a model. The trailing line breaks are taken off so
    // that the message ends cleanly, and a parse that failed without a word gets a general one.
    if (!parsed || !errors.empty()) {
        while (!errors.empty() && errors.back() == '\n') errors.pop_back();
        error = path + ": " + (errors.empty() ? std::string("not a glTF 2.0 model") : errors);
        return nullptr;
    }
    // Any required extension refuses the model, and the first is named; extensions that the file
    // merely uses are let through.
    for (const std::string& extension : gltf.extensionsRequired) {
        error = path + ": it needs the glTF extension " + extension + ", which the game does not read";
        return nullptr;
    }
    auto model = std::unique_ptr<Model>(new Model(path));
    // The reader fills the model through a reference. The pictures can be moved now because the
    // callbacks that wrote them are done.
    GltfModelReader reader(gltf, std::move(images), *model);
    if (std::string fault = reader.ReadAll(); !fault.empty()) {
        error = path + ": " + fault;
        return nullptr;
    }
    return model;
}

std::string GltfModelReader::ReadAll() {
    // The order matters: materials are checked against the textures stored, meshes against the
    // materials, nodes against the meshes, and the roots need the parents that ReadNodes sets. The
    // first fault ends the run.
    for (auto step : {&GltfModelReader::ReadTextures, &GltfModelReader::ReadMaterials, &GltfModelReader::ReadMeshes,
                      &GltfModelReader::ReadNodes, &GltfModelReader::ReadRoots})
        if (std::string fault = (this->*step)(); !fault.empty()) return fault;
    return {};
}

std::string GltfModelReader::ReadTextures() {
    for (std::size_t i = 0; i < gltf_.textures.size(); ++i) {
        const int source = gltf_.textures[i].source;
        if (source < 0 || static_cast<std::size_t>(source) >= gltf_.images.size())
            return "textures[" + std::to_string(i) + "]: it names no picture";
        if (static_cast<std::size_t>(source) >= images_.size() || images_[static_cast<std::size_t>(source)].width == 0)
            return "images[" + std::to_string(source) + "]: the picture was not read";
        // Copied and not moved, since several textures may name the same picture.
        Model::Texture texture = images_[static_cast<std::size_t>(source)];
        // A picture held in the file has no path, so it is named after the model and its index, as
        // in "models/crate.glb#image0"; two textures of one picture get the same key.
        if (texture.key.empty()) texture.key = model_.path_ + "#image" + std::to_string(source);
        // One entry for each glTF texture, in the file's order, so that a material's texture index
        // can be used unchanged.
        model_.textures_.push_back(std::move(texture));
    }
    return {};
}

std::string GltfModelReader::ReadMaterials() {
    for (std::size_t i = 0; i < gltf_.materials.size(); ++i) {
        const tinygltf::Material& source = gltf_.materials[i];
        const std::string name = "materials[" + std::to_string(i) + "] (" + source.name + ")";
        Model::Material material;
        material.name = source.name;
        const auto& pbr = source.pbrMetallicRoughness;
        if (pbr.baseColorFactor.size() == 4)
            material.baseColor = {static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                                  static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
        // A negative index means that the material has no texture.
        if (pbr.baseColorTexture.index >= 0) {
            if (static_cast<std::size_t>(pbr.baseColorTexture.index) >= model_.textures_.size()) return name + ": it names no texture";
            // GltfReadPrimitive loads just the first uv set, so a texture laid out on another
            // would be drawn in the wrong places.
            if (pbr.baseColorTexture.texCoord != 0) return name + ": its texture reads TEXCOORD_" + std::to_string(pbr.baseColorTexture.texCoord) + "; the game reads TEXCOORD_0";
            material.baseColorTexture = pbr.baseColorTexture.index;
        }
        material.metallic = std::clamp(static_cast<float>(pbr.metallicFactor), 0.0f, 1.0f);
        material.roughness = std::clamp(static_cast<float>(pbr.roughnessFactor), 0.0f, 1.0f);
        // An absent or OPAQUE alphaMode leaves the material's starting mode; an unknown word is
        // refused and not guessed at.
        if (source.alphaMode == "MASK") material.alphaMode = Model::AlphaMode::Mask;
        else if (source.alphaMode == "BLEND") material.alphaMode = Model::AlphaMode::Blend;
        else if (!source.alphaMode.empty() && source.alphaMode != "OPAQUE") return name + ": alphaMode " + source.alphaMode;
        material.alphaCutoff = static_cast<float>(source.alphaCutoff);
        material.doubleSided = source.doubleSided;
        model_.materials_.push_back(std::move(material));
    }
    return {};
}

std::string GltfModelReader::ReadMeshes() {
    // Set up once for the whole model, so many small meshes count together as one big one would.
    std::size_t vertexBudget = Model::kMaxVertices, triangleBudget = Model::kMaxTriangles;
    for (std::size_t m = 0; m < gltf_.meshes.size(); ++m) {
        std::vector<Model::Primitive> primitives(gltf_.meshes[m].primitives.size());
        for (std::size_t p = 0; p < primitives.size(); ++p) {
            const tinygltf::Primitive& source = gltf_.meshes[m].primitives[p];
            const std::string name = "meshes[" + std::to_string(m) + "] (" + gltf_.meshes[m].name + ") primitives[" + std::to_string(p) + "]";
            // Compared as signed numbers, so that -1, for no material, passes and is kept as -1
            // below.
            if (source.material >= static_cast<int>(model_.materials_.size())) return name + ": it names no material";
            primitives[p].material = std::max(source.material, -1);
            if (auto fault = GltfReadPrimitive(gltf_, source, vertexBudget, triangleBudget, primitives[p]); !fault.empty())
                return name + ": " + fault;
        }
        // A mesh without primitives is stored too, as an empty list, so that the mesh numbers in
        // the nodes still fit.
        model_.meshes_.push_back(std::move(primitives));
    }
    return {};
}

std::string GltfModelReader::ReadNodes() {
    if (gltf_.nodes.size() > Model::kMaxNodes) return std::to_string(gltf_.nodes.size()) + " nodes, more than " + std::to_string(Model::kMaxNodes);
    // All nodes are made before any is read, because a parent may come before its children in the
    // file and sets their `parent` when it is reached. It also keeps the references into the
    // vector valid.
    model_.nodes_.resize(gltf_.nodes.size());
    for (std::size_t i = 0; i < gltf_.nodes.size(); ++i) {
        const tinygltf::Node& source = gltf_.nodes[i];
        Model::Node& node = model_.nodes_[i];
        const std::string name = "nodes[" + std::to_string(i) + "] (" + source.name + ")";
        if (source.skin >= 0) return name + ": skinned meshes are not read; the game's models are rigid parts";
        if (source.mesh >= static_cast<int>(model_.meshes_.size())) return name + ": it names no mesh";
        node.name = source.name;
        node.mesh = std::max(source.mesh, -1);
        if (auto fault = GltfPlacement(source, node); !fault.empty()) return name + ": " + fault;
        for (const int child : source.children) {
            if (child < 0 || static_cast<std::size_t>(child) >= gltf_.nodes.size()) return name + ": child " + std::to_string(child) + " is no node";
            Model::Node& childNode = model_.nodes_[static_cast<std::size_t>(child)];
            // A parent already set means that another node, or this one a second time, has claimed
            // the child. With at most one parent each, the climb below has a single way up.
            if (childNode.parent >= 0 || static_cast<std::size_t>(child) == i) return "nodes[" + std::to_string(child) + "]: it has two parents";
            childNode.parent = static_cast<int>(i);
            node.children.push_back(child);
        }
    }
    // Every node reaches a root within the depth allowed: no cycle, no runaway chain.
    for (std::size_t i = 0; i < model_.nodes_.size(); ++i) {
        // Counts the node itself, so a root has depth 1 and its grandchild 3. Two nodes that name
        // each other as children pass the checks above, but the climb between them finds no root
        // and runs into the limit.
        std::size_t depth = 0;
        for (int at = static_cast<int>(i); at >= 0; at = model_.nodes_[static_cast<std::size_t>(at)].parent)
            if (++depth > Model::kMaxNodeDepth) return "nodes[" + std::to_string(i) + "]: nested deeper than " + std::to_string(Model::kMaxNodeDepth) + " (or in a cycle)";
    }
    return {};
}

std::string GltfModelReader::ReadRoots() {
    // Without scenes, each node that has no parent is a root.
    if (gltf_.scenes.empty()) {
        for (std::size_t i = 0; i < model_.nodes_.size(); ++i)
            if (model_.nodes_[i].parent < 0) model_.roots_.push_back(static_cast<int>(i));
        return {};
    }
    // The default scene if the file names one, otherwise the first; other scenes are not read.
    const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
    if (static_cast<std::size_t>(scene) >= gltf_.scenes.size()) return "scene " + std::to_string(scene) + " is not there";
    for (const int root : gltf_.scenes[static_cast<std::size_t>(scene)].nodes) {
        if (root < 0 || static_cast<std::size_t>(root) >= model_.nodes_.size()) return "the scene names node " + std::to_string(root) + ", which is not there";
        // A root inside another node's tree would be placed twice, once under its parent and once
        // by itself.
        if (model_.nodes_[static_cast<std::size_t>(root)].parent >= 0) return "the scene's node " + std::to_string(root) + " has a parent";
        model_.roots_.push_back(root);
    }
    return {};
}

}  // namespace engine
