// Layer library anchor; removed once the layer has sources.
