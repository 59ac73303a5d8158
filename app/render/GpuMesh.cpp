/*
 * Uploads a mesh once into static buffers and records its layout in a vertex array, so that Draw
 * needs only to bind that array. Construction, drawing and destruction all need the GL context to
 * be current.
 */
#include "app/render/GpuMesh.h"

#include <cstddef>

GpuMesh::GpuMesh(const MeshData& data) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
    gl::GenVertexArrays(1, &vertexArray_);
    // Bound first, because the index buffer binding and the attribute setup below are recorded in
    // it.
    gl::BindVertexArray(vertexArray_);
    gl::GenBuffers(1, &vertexBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
    gl::GenBuffers(1, &indexBuffer_);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                   data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // Unbound so that a later index buffer binding cannot replace this mesh's own.
    gl::BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    gl::DeleteBuffers(1, &indexBuffer_);
    gl::DeleteBuffers(1, &vertexBuffer_);
    gl::DeleteVertexArrays(1, &vertexArray_);
}

void GpuMesh::Draw() const {
    gl::BindVertexArray(vertexArray_);
    // The null pointer is an offset of zero into the bound index buffer; the type must match
    // MeshData's 16-bit indices.
    gl::DrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
    gl::BindVertexArray(0);
}
