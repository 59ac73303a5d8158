#pragma once

#include "app/render/GlApi.h"
#include "app/render/MeshData.h"

// A mesh uploaded to the GPU: positions at attribute 0, normals at 1, texture points at 2.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};
