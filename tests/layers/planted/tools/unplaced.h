// Planted: a folder the layer order does not name.
#pragma once
