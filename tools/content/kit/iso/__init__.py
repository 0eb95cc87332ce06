"""Isometric models: solids and flat panels, seen as the maps are and cut into their tiles."""
